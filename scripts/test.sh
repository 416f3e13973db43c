#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the packages, builds with AddressSanitizer and UndefinedBehaviorSanitizer,
# builds the Windows programs (scripts/build-windows.sh: the first time it builds Qt for
# Windows too, then keeps it), and runs every test headless, the Windows build under Wine
# among them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/build-windows.sh
# ccache, where a developer has it, makes a second run (or a second checkout) cheap.
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR="$PWD"
  # A checkout elsewhere compiles the same sources: let it share the cache (the debug
  # information then names the folder that compiled first, which no test reads).
  export CCACHE_NOHASHDIR=true
fi
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHPM_SANITIZE=ON -DHPM_TESTS=ON "${launcher[@]}"
cmake --build build -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)" --timeout 300
