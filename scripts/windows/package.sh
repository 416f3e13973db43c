#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Lays out the Windows programs with what they need in one folder, and makes of it the
# installer (NSIS) and a zip:
#   bash scripts/windows/package.sh BUILD_DIR QT_PREFIX
# The DLLs are those that the programs and Qt's plugins import, found with objdump,
# followed from DLL to DLL; a DLL found in none of the folders searched is Windows' own.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=$(cd "$1" && pwd)
qt=$2
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=harlowe-preamp-manager-$version
stage=$build/stage/$name
objdump=x86_64-w64-mingw32-objdump
strip=x86_64-w64-mingw32-strip

# Where a DLL may come from: Qt's, then the compiler's runtime (C++, GCC, threads).
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
search=("$qt/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib)

rm -rf "$build/stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/Driver"
cp "$build/bin/harlowe-preamp-manager.exe" "$build/bin/harlowe-preamp.exe" "$stage/"
cp "$build/bin/Driver/preampCom.inf" "$stage/Driver/"
# The plugins Qt loads by name: the window system and the native look.
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt"/plugins/styles/*.dll "$stage/styles/" 2>/dev/null || rmdir "$stage/styles"
sed 's/$/\r/' "$root/LICENSE" >"$stage/LICENSE.txt"

find_dll() {
  local dll=$1 dir f
  for dir in "${search[@]}"; do
    f=$(find "$dir" -maxdepth 1 -iname "$dll" -print -quit 2>/dev/null)
    [ -n "$f" ] && { echo "$f"; return 0; }
  done
  return 0
}
# Every import of every file staged, until nothing new turns up.
declare -A seen=()
todo=("$stage"/*.exe "$stage"/platforms/*.dll)
if [ -d "$stage/styles" ]; then todo+=("$stage"/styles/*.dll); fi
while [ ${#todo[@]} -gt 0 ]; do
  file=${todo[0]}
  todo=("${todo[@]:1}")
  while read -r dll; do
    key=${dll,,}
    [ -n "${seen[$key]:-}" ] && continue
    seen[$key]=1
    src=$(find_dll "$dll")
    [ -z "$src" ] && continue # Windows' own
    cp "$src" "$stage/"
    todo+=("$stage/$(basename "$src")")
  done < <("$objdump" -p "$file" | sed -n 's/^\s*DLL Name: //p')
done
"$strip" --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll

# The zip: the folder as it is.
rm -f "$build/$name-windows.zip"
(cd "$build/stage" && zip -qr9 "$build/$name-windows.zip" "$name")

# The installer. The uninstaller removes exactly the files installed (the player's
# library lives in the user's AppData, never here).
list=$build/stage/uninstall-files.nsh
(
  cd "$stage"
  find . -type f | sort | sed 's|^\./||; s|/|\\|g; s|^|  Delete "$INSTDIR\\|; s|$|"|'
  find . -mindepth 1 -type d | sort -r | sed 's|^\./||; s|/|\\|g; s|^|  RMDir "$INSTDIR\\|; s|$|"|'
) >"$list"
icon=()
[ -f "$build/harlowe-preamp-manager.ico" ] && icon=(-DICON="$build/harlowe-preamp-manager.ico")
makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DFILELIST="$list" "${icon[@]}" \
  -DOUTFILE="$build/$name-setup.exe" "$root/packaging/windows/harlowe-preamp-manager.nsi"
echo "$build/$name-setup.exe"
echo "$build/$name-windows.zip"
