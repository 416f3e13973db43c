# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Where an installed copy keeps its files, and the preamp's USB ids (known or not).
include(GNUInstallDirs)

# Two packages come from one build: harlowe-preamp-cli (the command line and the
# simulator, Qt Core and Serial Port only) and harlowe-preamp-manager (the window and
# everything of the desktop). A file installed without a component belongs to the window.
set(CMAKE_INSTALL_DEFAULT_COMPONENT_NAME window)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
  GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Where udev reads the rules that packages ship (never /etc, which is the admin's).
set(HPM_INSTALL_UDEV_RULES_DIR "lib/udev/rules.d")

set(HPM_PREAMP_USB_ID "" CACHE STRING
  "The preamp's USB vendor and product id as vvvv:pppp (as lsusb shows them); empty: unknown, and the udev rules are not installed")
if(HPM_PREAMP_USB_ID)
  if(NOT HPM_PREAMP_USB_ID MATCHES "^[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]:[0-9a-fA-F][0-9a-fA-F][0-9a-fA-F][0-9a-fA-F]$")
    message(FATAL_ERROR "HPM_PREAMP_USB_ID must read vvvv:pppp in hexadecimal, e.g. 1209:0001, not '${HPM_PREAMP_USB_ID}'")
  endif()
  string(TOLOWER "${HPM_PREAMP_USB_ID}" HPM_PREAMP_USB_ID_LOWER)
  string(SUBSTRING "${HPM_PREAMP_USB_ID_LOWER}" 0 4 HPM_PREAMP_USB_VID)
  string(SUBSTRING "${HPM_PREAMP_USB_ID_LOWER}" 5 4 HPM_PREAMP_USB_PID)
endif()

# The Driver folder: beside the programs in a build (build/bin/Driver), and in a private
# folder of the package once installed (/usr/lib/harlowe-preamp-manager/Driver). The
# program looks beside itself first, then at this path from its own folder.
set(HPM_INSTALL_DRIVER_DIR "lib/harlowe-preamp-manager/Driver")
file(RELATIVE_PATH HPM_DRIVER_DIR_FROM_BIN "/prefix/${CMAKE_INSTALL_BINDIR}"
  "/prefix/${HPM_INSTALL_DRIVER_DIR}")
