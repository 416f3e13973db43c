#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the two Debian packages, harlowe-preamp-cli and harlowe-preamp-manager: a build
# without tests, with Debian's compiler and linker flags (dpkg-buildflags, all hardening:
# PIE, stack protector, fortify, relro and bind-now), stripped by CPack.
# Usage: scripts/build-deb.sh [BUILD_DIR [OUT_DIR]]
#   BUILD_DIR  the build folder (default build-deb); OUT_DIR where the .deb files go
#              (default BUILD_DIR). Extra cmake options: HPM_DEB_CMAKE_OPTIONS, e.g.
#              HPM_DEB_CMAKE_OPTIONS=-DHPM_PREAMP_USB_ID=vvvv:pppp
set -euo pipefail
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m -- "${1:-$repo/build-deb}")
out=$(realpath -m -- "${2:-$build}")
cd "$repo" # dpkg-buildflags maps this folder out of the programs' debug paths

export DEB_BUILD_MAINT_OPTIONS=hardening=+all
# -g only makes debug symbols, which the stripped packages never carry: leaving it out
# saves a third of the build.
export DEB_CXXFLAGS_MAINT_STRIP=-g
cxxflags="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
ldflags=$(dpkg-buildflags --get LDFLAGS)

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$repo"
fi
# The optimisation comes from dpkg-buildflags (-O2); Release only adds NDEBUG.
# shellcheck disable=SC2086
cmake -S "$repo" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE=-DNDEBUG -DCMAKE_CXX_FLAGS="$cxxflags" \
  -DCMAKE_EXE_LINKER_FLAGS="$ldflags" -DHPM_SANITIZE=OFF -DHPM_TESTS=OFF -DHPM_BENCH=OFF \
  "${launcher[@]}" ${HPM_DEB_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
mkdir -p "$out"
rm -f "$out"/harlowe-preamp-cli_*.deb "$out"/harlowe-preamp-manager_*.deb
(cd "$build" && cpack -B "$out" >/dev/null)
rm -rf "$out/_CPack_Packages"
ls "$out"/*.deb
