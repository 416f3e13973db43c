#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Developer build folder: sanitizers on, ccache when present. Usage: scripts/dev-configure.sh build-NAME
set -euo pipefail
dir=${1:-build}
root=$(cd "$(dirname "$0")/.." && pwd)
launcher=()
# The base folder goes with every compile (not only this configure run), so that other
# checkouts of the same sources share the cache.
command -v ccache >/dev/null &&
  launcher=("-DCMAKE_CXX_COMPILER_LAUNCHER=env;CCACHE_BASEDIR=$root;ccache")
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHPM_SANITIZE=ON "${launcher[@]}"
