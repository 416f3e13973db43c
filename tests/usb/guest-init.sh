#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# /init of the test guest's initramfs (busybox). Mounts the host's folders that QEMU shares
# over 9p, read-only, with a writable layer in memory on top of /usr and /etc, builds a
# root from them and hands over to the steps script of the source tree. The kernel passes
# the hpm_* words of its command line here as environment variables.
export PATH=/bin
/bin/busybox --install -s /bin
mount -t proc proc /proc
mount -t sysfs sys /sys
mount -t devtmpfs dev /dev

fail() {
    echo "usb-vm: guest set-up: FAIL ($*)"
    # Powers off at once: QEMU ends and the host reads this line from the console.
    echo o > /proc/sysrq-trigger
    exit 1
}

for m in virtio_pci 9pnet_virtio 9p overlay; do
    modprobe "$m" || fail "module $m does not load"
done

R=/newroot
mkdir -p $R
mount -t tmpfs -o size=600m,mode=755 root $R || fail "no tmpfs"
share() { # TAG WHERE [rw]
    mkdir -p "$2"
    opts=trans=virtio,version=9p2000.L,msize=262144
    [ "$3" = rw ] || opts=$opts,ro,cache=loose
    mount -t 9p -o $opts "$1" "$2" || fail "9p share $1 does not mount"
}
layer() { # TAG DIR: the share, read-only, under a writable layer in memory
    share "$1" $R/.lower/$2
    mkdir -p $R/.rw/$2 $R/.rw/$2.work $R/$2
    mount -t overlay -o lowerdir=$R/.lower/$2,upperdir=$R/.rw/$2,workdir=$R/.rw/$2.work \
        overlay $R/$2 || fail "overlay on /$2"
}
layer usr usr
layer etc etc
for d in bin sbin lib lib64; do ln -s usr/$d $R/$d; done
mkdir -p $R/proc $R/sys $R/dev $R/run/lock $R/tmp $R/var/tmp $R/var/cache/fontconfig $R/root $R/out
chmod 1777 $R/tmp $R/var/tmp $R/run/lock
ln -s ../run/lock $R/var/lock
ln -s ../run $R/var/run
share fonts $R/var/cache/fontconfig
share out $R/out rw
share src "$R$hpm_src"
[ "$hpm_bld" = "$hpm_src" ] || share bld "$R$hpm_bld"

# The kernel's modules and the udev daemon, which the host does not have installed.
mkdir -p $R/usr/lib/modules
cp -a /lib/modules/"$(uname -r)" $R/usr/lib/modules/ || fail "modules do not copy"
# The packages' /bin and /lib are /usr/bin and /usr/lib on a merged /usr.
for d in bin lib; do
    [ -d /udev/$d ] && { cp -a /udev/$d/. $R/usr/$d/ || fail "udev's /$d does not copy"; }
done
cp -a /udev/usr/. $R/usr/ || fail "udev's /usr does not copy"
cp -a /udev/etc/. $R/etc/
mkdir -p $R/.bb && cp /bin/busybox $R/.bb/busybox

mount --move /dev $R/dev
mount --move /proc $R/proc
mount --move /sys $R/sys
exec switch_root $R /bin/sh "$hpm_src/tests/usb/guest-steps.sh"
