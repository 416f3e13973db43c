#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs' own command lines: --version and --help answer without a display, a wrong
# option is told with status 2, and the README's Options block is the window's --help.
# Usage: programs_test.sh SOURCE_DIR BIN_DIR VERSION
set -u
src=$1
bin=$2
version=$3
passed=0
failed=0
check() { # name, condition
  if eval "$2"; then passed=$((passed + 1)); else
    failed=$((failed + 1))
    echo "FAILED: $1"
  fi
}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# No display at all: --help and --version must not need one.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

for program in harlowe-preamp-manager harlowe-preamp-sim; do
  said=$("$bin/$program" --version 2>&1)
  check "$program --version says '$program $version' (said '$said')" \
    "[ \"\$said\" = '$program $version' ]"
  "$bin/$program" --help >"$tmp/$program.help" 2>&1
  check "$program --help succeeds without a display" "[ $? -eq 0 ]"
  check "$program --help lists --version" "grep -q -- '--version' '$tmp/$program.help'"
  # The window reads the rest of its command line once Qt has its display.
  QT_QPA_PLATFORM=offscreen "$bin/$program" --no-such-option >"$tmp/out" 2>"$tmp/err"
  rc=$?
  check "$program --no-such-option: status 2 (got $rc)" "[ $rc -eq 2 ]"
  check "$program --no-such-option: names it on standard error" \
    "grep -q 'no-such-option' '$tmp/err' && [ ! -s '$tmp/out' ]"
done
for bad in --demo=4 "--port="; do
  QT_QPA_PLATFORM=offscreen "$bin/harlowe-preamp-manager" "$bad" >/dev/null 2>"$tmp/err"
  rc=$?
  check "harlowe-preamp-manager $bad: status 2 (got $rc)" "[ $rc -eq 2 ]"
done
for bad in "--model 4" "--options 256" "--delay-ms x" "--challenge="; do
  # shellcheck disable=SC2086
  "$bin/harlowe-preamp-sim" $bad >/dev/null 2>"$tmp/err"
  rc=$?
  check "harlowe-preamp-sim $bad: status 2 (got $rc)" "[ $rc -eq 2 ]"
done

# The README's block under "## Options" is what the window's --help prints.
awk '/^## Options/ {in_section = 1; next} in_section && /^```/ {if (in_block) exit; in_block = 1; next}
  in_block {print}' "$src/README.md" >"$tmp/readme.help"
check "README's Options block is harlowe-preamp-manager --help" \
  "diff -u '$tmp/readme.help' '$tmp/harlowe-preamp-manager.help'"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
