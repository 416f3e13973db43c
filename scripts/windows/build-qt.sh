#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt's Core, Gui and Widgets for 64-bit Windows with Debian's MinGW-w64 compiler,
# from Debian's own source package of the Qt that the Linux build uses, and keeps the
# result in a cache that is built again only when it is missing or its recipe changed.
# Run as root (it installs Debian packages and writes under /var/cache):
#   bash scripts/windows/build-qt.sh            prints the cache folder when it is ready
# HPM_WINQT_CACHE overrides the cache's parent folder; HPM_WINQT_JOBS the build's jobs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
if [ "$(id -u)" -ne 0 ]; then
  echo "build-qt.sh: run it as root: sudo bash scripts/windows/build-qt.sh" >&2
  exit 1
fi

# The Qt of the Linux build: the Windows build must speak the same version.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null | sed 's/[-+~].*//')
if [ -z "$qt_version" ]; then
  echo "build-qt.sh: qt6-base-dev is not installed: run scripts/install-deps.sh first" >&2
  exit 1
fi

# Everything that decides what is built: a change to any of it makes a new cache.
recipe_files=("$here/build-qt.sh" "$here/mingw-toolchain.cmake")
recipe_hash=$(cat "${recipe_files[@]}" | sha256sum | cut -c1-12)
parent=${HPM_WINQT_CACHE:-/var/cache/harlowe-preamp-winqt}
prefix="$parent/$qt_version-$recipe_hash"
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

packages=(g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build dpkg-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q '^install ok installed$' || missing+=("$p")
done
lock=(-o DPkg::Lock::Timeout=600)
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}" >&2
  apt-get "${lock[@]}" update -qq
  apt-get "${lock[@]}" install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Debian's sources for the same archive as its binaries: a deb-src entry beside each deb
# entry of the system's own list, in a file of our own.
src_list=/etc/apt/sources.list.d/harlowe-preamp-src.sources
if ! apt-get "${lock[@]}" source --print-uris qt6-base="$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null 2>&1; then
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed -n '/^Types:/s/deb$/deb-src/;p' /etc/apt/sources.list.d/debian.sources |
      grep -v '^#' >"$src_list"
  else
    grep -h '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' >"${src_list%.sources}.list"
  fi
  apt-get "${lock[@]}" update -qq
fi

# The sources and the build stay beside the cache until the install is complete: a build
# cut short (a closed session, a reboot) goes on where it stopped when run again.
work="$parent/work-$qt_version-$recipe_hash"
mkdir -p "$work"
cd "$work"
cp "$here/mingw-toolchain.cmake" .
if [ ! -f src/.extracted ]; then
  rm -rf src qt6-base_*
  # apt-get source checks the tarballs against the signed source index's checksums.
  apt-get "${lock[@]}" source -qq --download-only \
    qt6-base="$(dpkg-query -W -f='${Version}' qt6-base-dev)" >/dev/null
  dpkg-source -q --no-check -x qt6-base_*.dsc src >/dev/null
  # Without Direct2D, Qt 6.4's Windows platform plugin still reaches for the DirectWrite
  # 3 font engine that only the Direct2D build brings along; it links once both are asked
  # for.
  sed -i 's/^#if QT_CONFIG(directwrite3)$/#if QT_CONFIG(directwrite3) \&\& QT_CONFIG(direct2d)/' \
    src/src/plugins/platforms/windows/qwindowsintegration.cpp
  touch src/.extracted
fi

# Only what the program uses; the bundled third-party libraries, so that the DLLs the
# installer ships are all from this build. Debian's tarball lacks the Wacom tablet
# headers, hence no tablet events.
options=(
  -DCMAKE_TOOLCHAIN_FILE="$work/mingw-toolchain.cmake"
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON -DCMAKE_INSTALL_PREFIX="$prefix"
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF
  -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_xml=OFF -DFEATURE_icu=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
  -DFEATURE_direct2d=OFF -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_png=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_doubleconversion=OFF
)
if [ ! -f build/build.ninja ]; then
  cmake -S src -B build -G Ninja "${options[@]}" >"$work/configure.log" 2>&1 || {
    tail -40 "$work/configure.log" >&2
    exit 1
  }
fi
cmake --build build -j"${HPM_WINQT_JOBS:-$(nproc)}" >"$work/build.log" 2>&1 || {
  tail -40 "$work/build.log" >&2
  exit 1
}
rm -rf "$prefix"
cmake --install build >/dev/null
touch "$prefix/.complete"
cd /
rm -rf "$work"
echo "$prefix"
