#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs everything the program and its tests need, from Debian's archive only.
# Run as root: `sudo bash scripts/install-deps.sh` or `su -c 'bash scripts/install-deps.sh'`.
# Asks the archive for news only when a package is missing, and waits for another apt
# (unattended-upgrades, say) to finish rather than failing on its lock. Package names given
# as arguments are installed along (scripts/build-windows.sh adds the Windows build's).
set -euo pipefail
if [ "$(id -u)" -ne 0 ]; then
  echo "install-deps.sh: run it as root: sudo bash scripts/install-deps.sh, or su -c 'bash scripts/install-deps.sh'" >&2
  exit 1
fi
# One name a word; add lines as needed.
packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-serialport-dev libgl-dev
  libudev-dev libfontconfig-dev desktop-file-utils file
  libgtest-dev libgmock-dev
  locales fonts-dejavu-core
  qt6-l10n-tools qt6-translations-l10n fonts-ipafont-gothic
  dpkg-dev lintian appstream reuse bash-completion g++-mingw-w64-x86-64-posix
  qemu-system-x86
  busybox-static
  socat
  libasound2-dev alsa-utils
  clang-14 libclang-rt-14-dev
  "$@"
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  lock=(-o DPkg::Lock::Timeout=600)
  apt-get "${lock[@]}" update -qq
  apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# The locales the tests run the programs under, to prove that protocol numbers and files
# ignore them: comma decimals (German, French), a CJK one (Japanese).
locales=(de_DE.UTF-8 fr_FR.UTF-8 ja_JP.UTF-8)
generate=0
for l in "${locales[@]}"; do
  # `locale -a` lists "de_DE.utf8" for "de_DE.UTF-8".
  short="${l%%.*}.utf8"
  locale -a 2>/dev/null | grep -qix "$short" && continue
  generate=1
  sed -i "s/^# *\($l UTF-8\)/\1/" /etc/locale.gen
  grep -q "^$l UTF-8" /etc/locale.gen || echo "$l UTF-8" >> /etc/locale.gen
done
if [ "$generate" -eq 1 ]; then
  locale-gen >/dev/null
fi
