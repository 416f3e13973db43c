#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the window and the command line for 64-bit Windows, on Debian, into
# build-windows/ (release): Debian's MinGW-w64 compiler, a Qt built from Debian's own
# sources (scripts/windows/build-qt.sh, cached), then the installer and a zip
# (scripts/windows/package.sh). Wine and Xvfb come along for the test under Wine.
# Run as root: `sudo bash scripts/build-windows.sh`. HPM_WINDOWS_JOBS sets the jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "$(id -u)" -ne 0 ]; then
  echo "build-windows.sh: run it as root: sudo bash scripts/build-windows.sh" >&2
  exit 1
fi
bash scripts/install-deps.sh g++-mingw-w64-x86-64-posix mingw-w64-tools \
  binutils-mingw-w64-x86-64 wine wine64 nsis zip xvfb xauth xdotool python3

jobs=${HPM_WINDOWS_JOBS:-$(nproc)}
echo "Qt for Windows (built once, then taken from its cache)..."
qt=$(HPM_WINQT_JOBS=$jobs bash scripts/windows/build-qt.sh | tail -n 1)
echo "Qt for Windows: $qt"

launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD"
fi
# The icon is drawn from the program's own artwork by a renderer built for this machine.
cmake -S packaging/windows/icon -B build-windows/icon -G Ninja -DCMAKE_BUILD_TYPE=Release \
  "${launcher[@]}" >/dev/null
cmake --build build-windows/icon -j"$jobs" >/dev/null
QT_QPA_PLATFORM=offscreen build-windows/icon/hpm-render-icon \
  --ico build-windows/harlowe-preamp-manager.ico 16 24 32 48 64 128 256
cmake -S . -B build-windows -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/scripts/windows/mingw-toolchain.cmake" \
  -DCMAKE_PREFIX_PATH="$qt" -DQT_HOST_PATH=/usr \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "${launcher[@]}" \
  -DHPM_WINDOWS_ICON="$PWD/build-windows/harlowe-preamp-manager.ico" >/dev/null
cmake --build build-windows -j"$jobs"
bash scripts/windows/package.sh build-windows "$qt"
