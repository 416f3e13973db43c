# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# hpm_udev_rules_body(<out-var> <vid> <pid>): the rules of 60-harlowe-preamp.rules for the
# preamp's USB ids (lower-case hex), or with empty ids the note that there are none. The
# Driver folder fills its file with it; the USB test fills one for its test device.
function(hpm_udev_rules_body out vid pid)
  if(NOT vid STREQUAL "" AND NOT pid STREQUAL "")
    set(match "ATTRS{idVendor}==\"${vid}\", ATTRS{idProduct}==\"${pid}\"")
    string(CONCAT body
      "# ModemManager sends modem commands to every new serial device, which can spoil the\n"
      "# preamp's handshake: it leaves this one alone.\n"
      "ACTION==\"add|change|move|bind\", ${match}, ENV{ID_MM_DEVICE_IGNORE}=\"1\"\n"
      "# The user at the seat may open it at once, before a new login gives them the group.\n"
      "SUBSYSTEM==\"tty\", ${match}, TAG+=\"uaccess\"")
  else()
    string(CONCAT body
      "# This build does not know the preamp's USB ids, so this file holds no rule and the\n"
      "# program does not install it. Build with -DHPM_PREAMP_USB_ID=vvvv:pppp (the ids that\n"
      "# lsusb shows for the plugged-in preamp) to have the rules filled in and installed.")
  endif()
  set(${out} "${body}" PARENT_SCOPE)
endfunction()
