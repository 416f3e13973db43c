#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Developer build folder: sanitizers on, ccache when present. Usage: scripts/dev-configure.sh build-NAME
set -euo pipefail
dir=${1:-build}
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
export CCACHE_BASEDIR=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DHPM_SANITIZE=ON "${launcher[@]}"
