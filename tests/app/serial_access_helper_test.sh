#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The root helper of the driver button, as shipped in the build's Driver folder, run for
# real against a copy of /etc in a private mount namespace: it adds the asking user to
# the serial group and installs the udev rules, and it refuses every other request
# before changing anything. Needs root (the helper's own condition); skipped otherwise.
# Usage: serial_access_helper_test.sh DRIVER_FOLDER
set -u
driver=$1
helper=$driver/harlowe-serial-access
[ "$(id -u)" -eq 0 ] || { echo "skipped: needs root"; exit 77; }
command -v unshare >/dev/null || { echo "skipped: no unshare"; exit 77; }
unshare -m true 2>/dev/null || { echo "skipped: no mount namespace here"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0
failed=0

# Runs "$@" (a shell command text, fixed by this script) with /etc replaced by a fresh
# copy; the copy stays in $work/etc for a look afterwards.
in_copy() {
  rm -rf "$work/etc" && mkdir "$work/etc" && cp -a /etc/. "$work/etc/"
  unshare -m sh -c "mount --bind '$work/etc' /etc && $1"
}
check() { # name, condition
  if eval "$2"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $1"
  fi
}
member() { grep -q "^$1:.*[:,]$2\(,\|\$\)" "$work/etc/group"; }

in_copy "PKEXEC_UID=65534 '$helper' dialout nobody"
check "adds the asking user to the group" "[ $? -eq 0 ] && member dialout nobody"
check "leaves the real /etc alone" "! grep -q '^dialout:.*nobody' /etc/group"

in_copy "PKEXEC_UID=65534 '$helper' dialout nobody --udev-rules"
check "installs the udev rules" \
  "cmp -s '$driver/60-harlowe-preamp.rules' '$work/etc/udev/rules.d/60-harlowe-preamp.rules'"

refused() { # name, environment and arguments[, group that must stay without nobody]
  in_copy "$2 '$helper' $3" 2>/dev/null
  rc=$?
  check "refuses $1 (exit $rc)" "[ $rc -eq 2 ] && ! member dialout nobody && ! member root nobody \
    && ! member '${4:-dialout}' nobody && [ ! -e '$work/etc/udev/rules.d/60-harlowe-preamp.rules' ]"
}
# A /dev of its own holding one USB serial device node of group $1, as a system could
# have it after a bad udev rule.
with_device_of() {
  echo "mount -t tmpfs -o size=64k tmpfs /dev && mknod -m 666 /dev/null c 1 3 && \
    mknod -m 660 /dev/ttyUSB0 c 188 0 && chgrp $1 /dev/ttyUSB0 &&"
}
refused "a group that owns a serial device but is no serial group (disk)" \
  "$(with_device_of disk) PKEXEC_UID=65534" "disk nobody" disk
refused "a group that owns a serial device but is no serial group (shadow)" \
  "$(with_device_of shadow) PKEXEC_UID=65534" "shadow nobody" shadow
refused "a caller named by SUDO_UID without sudo" "SUDO_UID=65534" "dialout nobody"
refused "PKEXEC_UID and SUDO_UID both set" "PKEXEC_UID=65534 SUDO_UID=0" "dialout nobody"
refused "another user than the one who asked" "PKEXEC_UID=0" "dialout nobody"
refused "a call without pkexec or sudo" "" "dialout nobody"
refused "the group root" "PKEXEC_UID=65534" "root nobody"
refused "a group that owns no serial device" "PKEXEC_UID=65534" "tty nobody --udev-rules"
refused "a user that does not exist" "PKEXEC_UID=65534" "dialout no-such-user-here"
refused "an unknown option" "PKEXEC_UID=65534" "dialout nobody --other"
refused "missing arguments" "PKEXEC_UID=65534" "dialout"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
