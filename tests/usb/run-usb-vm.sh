#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The programs against the Linux kernel's USB stack: a QEMU guest (software emulation, no
# KVM needed) boots Debian's own kernel, builds a USB serial gadget on the dummy host
# controller, and runs the command line and the window against it with udev running; then
# the stage view hears MIDI Program Change from the kernel's virtual MIDI card.
#
# usage: run-usb-vm.sh --src DIR --bld DIR --usb-id VVVV:PPPP --rules FILE
#
# Debian's kernel, the kmod and udev packages are fetched with apt-get download and
# unpacked, never installed. The kernel and the initramfs built from them are kept in
# $HPM_USBTEST_CACHE (default /var/cache/harlowe-preamp-usbtest), one folder per kernel
# package version, and rebuilt when missing.
set -euo pipefail

src= bld= usbid= rules=
while [ $# -gt 0 ]; do
    case $1 in
    --src) src=$2; shift 2 ;;
    --bld) bld=$2; shift 2 ;;
    --usb-id) usbid=$2; shift 2 ;;
    --rules) rules=$2; shift 2 ;;
    *) echo "usage: $0 --src DIR --bld DIR --usb-id VVVV:PPPP --rules FILE" >&2; exit 2 ;;
    esac
done
[ -n "$src" ] && [ -n "$bld" ] && [ -n "$usbid" ] && [ -n "$rules" ] || {
    echo "usage: $0 --src DIR --bld DIR --usb-id VVVV:PPPP --rules FILE" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${HPM_USBTEST_CACHE:-/var/cache/harlowe-preamp-usbtest}
# A hung guest is ended here, well inside the test's own time limit.
guest_limit=${HPM_USBTEST_GUEST_SECONDS:-780}

started=$SECONDS
step() { # NAME RESULT [DETAIL]: one line a step
    printf 'usb-vm: %s: %s%s\n' "$1" "$2" "${3:+ ($3)}"
}
die() { step "$1" FAIL "$2"; exit 1; }

# --- what the host needs -----------------------------------------------------------------
missing=()
for tool in qemu-system-x86_64 apt-get apt-cache dpkg-deb gzip setpriv flock; do
    command -v "$tool" >/dev/null || missing+=("$tool")
done
[ -x /bin/busybox ] && /bin/busybox --list 2>/dev/null | grep -x cpio >/dev/null || missing+=("busybox-static")
if [ ${#missing[@]} -gt 0 ]; then
    die "host tools" "missing: ${missing[*]}; install qemu-system-x86 and busybox-static (scripts/install-deps.sh)"
fi
step "host tools" ok

work=$(mktemp -d /tmp/hpm-usbvm.XXXXXX)
qemu_pid=
cleanup() {
    if [ -n "$qemu_pid" ] && kill -0 "$qemu_pid" 2>/dev/null; then
        kill "$qemu_pid" 2>/dev/null || true
        wait "$qemu_pid" 2>/dev/null || true
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP

# --- the kernel and the initramfs, cached --------------------------------------------------
kpkg=$(apt-cache depends linux-image-amd64 2>/dev/null |
    sed -n 's/^ *Depends: \(linux-image-[0-9][^ ]*-amd64\)$/\1/p' | sed -n 1p)
[ -n "$kpkg" ] || die "kernel" "apt-cache knows no linux-image-amd64 (run apt-get update)"
kver_pkg=$(apt-cache show "$kpkg" 2>/dev/null | sed -n 's/^Version: //p' | sed -n 1p)

build_guest() {
    local tmp=$1 k=$tmp/kernel kv
    (cd "$tmp" && apt-get download -q "$kpkg" kmod udev libsystemd-shared >"$tmp/download.log" 2>&1) ||
        { cat "$tmp/download.log" >&2; return 1; }
    mkdir -p "$k" "$tmp/kmod" "$tmp/ir/udev"
    dpkg-deb -x "$tmp"/"$kpkg"_*.deb "$k"
    dpkg-deb -x "$tmp"/kmod_*.deb "$tmp/kmod"
    dpkg-deb -x "$tmp"/udev_*.deb "$tmp/ir/udev"
    dpkg-deb -x "$tmp"/libsystemd-shared_*.deb "$tmp/ir/udev"
    rm -rf "$tmp/ir/udev/usr/share/doc" "$tmp/ir/udev/usr/share/man" "$tmp/ir/udev/etc/init.d"
    kv=$(ls "$k/lib/modules")
    # The package leaves modules.dep to its installation: kmod's depmod makes it here.
    ln -s "$tmp/kmod/bin/kmod" "$tmp/depmod"
    "$tmp/depmod" -b "$k" "$kv"
    local mods=$k/lib/modules/$kv want=() m dest
    local -A seen=()
    # The modules the guest loads, and everything they need.
    for m in virtio_pci 9pnet_virtio 9p overlay configfs dummy_hcd libcomposite usb_f_acm cdc-acm \
        snd-seq snd-virmidi; do
        want+=("$(cd "$mods" && find kernel -name "$m.ko" | sed -n 1p)")
    done
    while [ ${#want[@]} -gt 0 ]; do
        m=${want[0]}; want=("${want[@]:1}")
        [ -n "$m" ] && [ -z "${seen[$m]:-}" ] || continue
        seen[$m]=1
        dest=$tmp/ir/lib/modules/$kv/$(dirname "$m")
        mkdir -p "$dest" && cp "$mods/$m" "$dest/"
        # shellcheck disable=SC2207
        want+=($(sed -n "s|^$m: *||p" "$mods/modules.dep"))
    done
    cp "$mods"/modules.dep "$mods"/modules.alias "$mods"/modules.builtin "$mods"/modules.order \
        "$tmp/ir/lib/modules/$kv/"
    mkdir -p "$tmp/ir/bin" "$tmp/ir/proc" "$tmp/ir/sys" "$tmp/ir/dev"
    cp /bin/busybox "$tmp/ir/bin/busybox"
    ln -s busybox "$tmp/ir/bin/sh"
    install -m 755 "$here/guest-init.sh" "$tmp/ir/init"
    (cd "$tmp/ir" && find . | /bin/busybox cpio -o -H newc 2>/dev/null) | gzip -1 >"$tmp/initrd.gz"
    cp "$k/boot/vmlinuz-$kv" "$tmp/vmlinuz"
    mkdir -p "$tmp/ready"
    mv "$tmp/vmlinuz" "$tmp/initrd.gz" "$tmp/ready/"
}

# The initramfs depends on its /init and on how it is built, too.
recipe=$({ cat "$here/guest-init.sh"; declare -f build_guest; } | sha256sum | cut -c1-12)
cache="$cache_root/$kpkg-$kver_pkg-$recipe"
t0=$SECONDS
# A user who may not write the machine's cache keeps one of their own.
if ! mkdir -p "$cache_root" 2>/dev/null || [ ! -w "$cache_root" ]; then
    cache_root=${XDG_CACHE_HOME:-$HOME/.cache}/harlowe-preamp-usbtest
    cache=$cache_root/$(basename "$cache")
    mkdir -p "$cache_root"
fi
(
    # One run builds; another waits for it rather than building the same thing.
    flock 9
    if [ ! -s "$cache/vmlinuz" ] || [ ! -s "$cache/initrd.gz" ]; then
        tmp=$(mktemp -d "$cache_root/.build.XXXXXX")
        trap 'rm -rf "$tmp"' EXIT
        build_guest "$tmp" || exit 1
        rm -rf "$cache"
        mv "$tmp/ready" "$cache"
        # Older kernels' folders go: one kernel is kept.
        for old in "$cache_root"/linux-image-*; do
            [ "$old" = "$cache" ] || rm -rf "$old"
        done
        echo built
    fi
) 9>"$cache_root/.lock" >"$work/cache.out" || die "kernel and initramfs" "could not build them in $cache_root"
if grep -q built "$work/cache.out"; then how="built"; else how="cached"; fi
step "kernel and initramfs" ok "$kpkg $kver_pkg, $how, $((SECONDS - t0)) s"

for f in "$bld/bin/harlowe-preamp" "$bld/bin/harlowe-preamp-manager" "$bld/bin/harlowe-preamp-sim" \
    "$bld/tests/usb_window_probe" "$rules"; do
    [ -e "$f" ] || die "programs" "$f is not built"
done

# --- the guest -----------------------------------------------------------------------------
out=$work/out
mkdir -p "$out"
fonts=/var/cache/fontconfig
[ -d "$fonts" ] || fonts=$work/nofonts && mkdir -p "$fonts"
virtfs() { # TAG PATH [rw]
    local ro=,readonly=on
    [ "${3:-}" = rw ] && ro=
    printf -- '-virtfs\nlocal,path=%s,mount_tag=%s,security_model=none%s\n' "$2" "$1" "$ro"
}
mapfile -t shares < <(
    virtfs usr /usr
    virtfs etc /etc
    virtfs fonts "$fonts"
    virtfs src "$src"
    [ "$bld" = "$src" ] || virtfs bld "$bld"
    virtfs out "$out" rw
)
append="console=ttyS0 panic=-1 quiet loglevel=3 hpm_src=$src hpm_bld=$bld hpm_usbid=$usbid"
append+=" hpm_rules=$rules"
t0=$SECONDS
# QEMU goes with this script even when the script is killed outright (a test timeout).
setpriv --pdeathsig KILL -- qemu-system-x86_64 -accel tcg -cpu max -m 1024 -smp 1 -nodefaults -no-user-config \
    -display none -no-reboot \
    -kernel "$cache/vmlinuz" -initrd "$cache/initrd.gz" -append "$append" \
    -chardev "file,id=con,path=$work/console.log" -serial chardev:con \
    "${shares[@]}" </dev/null >"$work/qemu.log" 2>&1 &
qemu_pid=$!

# The guest powers off when its steps are done; it is stopped if it takes too long.
deadline=$((SECONDS + guest_limit))
while kill -0 "$qemu_pid" 2>/dev/null; do
    if [ $SECONDS -ge $deadline ]; then
        step guest FAIL "still running after $guest_limit s; stopped"
        break
    fi
    # Wakes at once when QEMU ends; otherwise looks again at the deadline.
    timeout 1 tail --pid="$qemu_pid" -f /dev/null 2>/dev/null || true
done
guest_rc=0
if kill -0 "$qemu_pid" 2>/dev/null; then
    kill "$qemu_pid"
    guest_rc=1
fi
wait "$qemu_pid" 2>/dev/null || true
qemu_pid=
guest_seconds=$((SECONDS - t0))

# The guest's step lines, as it printed them on its console.
grep -a '^usb-vm: ' "$work/console.log" | tr -d '\r' || true
if ! grep -aq '^usb-vm: guest done: ok' "$work/console.log"; then
    echo "--- the guest's console (last lines) ---"
    tail -n 60 "$work/console.log" | tr -d '\r'
    sed 's/^/qemu: /' "$work/qemu.log"
    guest_rc=1
fi
if grep -aq '^usb-vm: .*: FAIL' "$work/console.log"; then guest_rc=1; fi
# The window's screenshot and the console, for whoever wants to look at them.
if [ -n "${HPM_USBTEST_KEEP:-}" ]; then
    mkdir -p "$HPM_USBTEST_KEEP" && cp -a "$out/." "$work/console.log" "$HPM_USBTEST_KEEP/"
fi
step guest "$([ $guest_rc -eq 0 ] && echo ok || echo FAIL)" "$guest_seconds s in QEMU"
step total "$([ $guest_rc -eq 0 ] && echo ok || echo FAIL)" "$((SECONDS - started)) s"
exit $guest_rc
