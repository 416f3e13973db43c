#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two .deb packages as scripts/build-deb.sh does (in BUILD_DIR/deb, which later
# runs reuse) and judges them as Debian would: lintian --pedantic with no error or
# warning, the metainfo and the menu entry valid, every program answering --version with
# the package's version, and the command-line package free of widgets.
# Usage: deb_test.sh SOURCE_DIR BUILD_DIR VERSION
set -u
src=$1
build=$2
version=$3
for tool in dpkg-buildflags cpack lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || {
    echo "skipped: no $tool (scripts/install-deps.sh installs it)"
    exit 77
  }
done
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
out="$build/deb/out"

start=$(date +%s)
bash "$src/scripts/build-deb.sh" "$build/deb" "$out" >"$tmp/build.log" 2>&1
rc=$?
echo "package build: $(($(date +%s) - start)) s"
check "scripts/build-deb.sh succeeds" "[ $rc -eq 0 ]"
[ $rc -eq 0 ] || { tail -n 40 "$tmp/build.log"; exit 1; }
cli=$(ls "$out"/harlowe-preamp-cli_"$version"_*.deb 2>/dev/null)
win=$(ls "$out"/harlowe-preamp-manager_"$version"_*.deb 2>/dev/null)
check "harlowe-preamp-cli_$version package" "[ -f '$cli' ]"
check "harlowe-preamp-manager_$version package" "[ -f '$win' ]"
[ -f "$cli" ] && [ -f "$win" ] || exit 1

lintian --pedantic --display-info "$cli" "$win" >"$tmp/lintian" 2>&1
echo "lintian --pedantic:"
sed 's/^/  /' "$tmp/lintian"
check "lintian: no E: or W:" "! grep -qE '^[EW]: ' '$tmp/lintian'"

field() { dpkg-deb -f "$1" "$2"; }
check "the window depends on the command-line package of its version" \
  "field '$win' Depends | grep -q 'harlowe-preamp-cli (= $version)'"
check "the command line needs no widget, no GUI, no platform plugin" \
  "! field '$cli' Depends | grep -qE 'libqt6(gui|widgets)|qt6-qpa-plugins'"
check "the command line needs Qt Core and Serial Port" \
  "field '$cli' Depends | grep -q libqt6core6 && field '$cli' Depends | grep -q libqt6serialport6"

dpkg-deb -x "$cli" "$tmp/root"
dpkg-deb -x "$win" "$tmp/root"
check "appstreamcli validate" \
  "appstreamcli validate --no-net '$tmp'/root/usr/share/metainfo/*.metainfo.xml >'$tmp/as' 2>&1 || { cat '$tmp/as'; false; }"
check "desktop-file-validate" \
  "desktop-file-validate '$tmp/root/usr/share/applications/harlowe-preamp-manager.desktop'"
for program in harlowe-preamp harlowe-preamp-sim harlowe-preamp-manager; do
  said=$(QT_QPA_PLATFORM=offscreen "$tmp/root/usr/bin/$program" --version 2>&1)
  check "$program --version says '$program $version' (said '$said')" \
    "[ \"\$said\" = '$program $version' ]"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
