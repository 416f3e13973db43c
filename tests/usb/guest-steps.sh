#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs as the test guest's first process (see guest-init.sh), with the host's /usr and /etc
# under a writable layer. A USB serial gadget on the dummy host controller stands for the
# preamp's socket: the kernel's cdc_acm driver makes /dev/ttyACM0 of it, udev names it,
# and the simulator answers behind the gadget's side, /dev/ttyGS0, through socat.
# Prints one "usb-vm: STEP: ok|FAIL (...)" line a step, then powers the guest off.
export PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin
export HOME=/root LANG=C.UTF-8 ASAN_OPTIONS=detect_leaks=0
BB=/.bb/busybox
BIN=$hpm_bld/bin
OUT=/out
T=/tmp/usbvm
G=/sys/kernel/config/usb_gadget/preamp
UDC_NAME=dummy_udc.0
mkdir -p $T
failed=0

say() { # STEP RESULT [DETAIL]
    echo "usb-vm: $1: $2${3:+ ($3)}"
    [ "$2" = ok ] || [ "$2" = skipped ] || failed=1
}
# The file's lines after a failed step, for the log.
show() { [ -s "$1" ] && sed 's/^/    | /' "$1" | head -n 40; }
now_ms() { date +%s%3N; }
# Waits up to $1 tenths of a second for the shell condition $2; false when it never held.
wait_for() {
    n=0
    while ! eval "$2"; do
        [ $n -ge "$1" ] && return 1
        n=$((n + 1))
        sleep 0.1
    done
}
finish() {
    [ -e $T/bridge.pid ] && kill "$(cat $T/bridge.pid)" 2>/dev/null
    kill $sim_a $sim_b 2>/dev/null
    pkill -x socat 2>/dev/null
    udevadm control --exit 2>/dev/null
    if [ $failed -eq 0 ]; then say "guest done" ok; else echo "usb-vm: guest done: FAIL"; fi
    sync
    # Powering off ends QEMU; no program can start after this, so only builtins follow.
    echo o >/proc/sysrq-trigger
    while :; do read -r _ </dev/console; done
}

# --- the system ------------------------------------------------------------------------------
mkdir -p /dev/pts /dev/shm
mount -t devpts -o gid=5,mode=620,ptmxmode=666 devpts /dev/pts
mount -t tmpfs -o mode=1777 shm /dev/shm
mount -t configfs configfs /sys/kernel/config 2>/dev/null
hostname usbvm
echo "hpmtest:x:4242:4242::/tmp/hpmtest:/bin/sh" >>/etc/passwd
echo "hpmtest:x:4242:" >>/etc/group
mkdir -p /tmp/hpmtest && chown 4242:4242 /tmp/hpmtest
dialout=$(getent group dialout | cut -d: -f3)
usbid=${hpm_usbid:-1209:0001}
vid=${usbid%%:*} pid=${usbid##*:}

# The project's udev rules, built for the test's USB id, go in before udev starts.
install -m 644 "$hpm_rules" /etc/udev/rules.d/60-harlowe-preamp.rules
t0=$(now_ms)
/lib/systemd/systemd-udevd --daemon >$T/udevd.log 2>&1
if wait_for 100 '[ -S /run/udev/control ]'; then
    say udevd ok "$(($(now_ms) - t0)) ms, no cold-plug trigger"
else
    say udevd FAIL "no control socket"; show $T/udevd.log; finish
fi

for m in configfs dummy_hcd libcomposite usb_f_acm cdc_acm; do
    $BB modprobe $m 2>>$T/modprobe.log || { say modules FAIL "$m"; show $T/modprobe.log; finish; }
done
[ -d /sys/kernel/config/usb_gadget ] || mount -t configfs configfs /sys/kernel/config
say modules ok "dummy_hcd libcomposite usb_f_acm cdc_acm"

# --- the gadget: a USB serial device with the test id ---------------------------------------
mkdir -p $G/strings/0x409 $G/configs/c.1/strings/0x409 $G/functions/acm.usb0
echo 0x$vid >$G/idVendor
echo 0x$pid >$G/idProduct
echo "Harlowe Test" >$G/strings/0x409/manufacturer
echo "Digital Preamp (test gadget)" >$G/strings/0x409/product
echo "HPMTEST0001" >$G/strings/0x409/serialnumber
echo "ACM" >$G/configs/c.1/strings/0x409/configuration
ln -s $G/functions/acm.usb0 $G/configs/c.1/
plug() { echo $UDC_NAME >$G/UDC; }
unplug() { echo "" >$G/UDC; }

t0=$(now_ms)
plug
if wait_for 150 '[ -c /dev/ttyACM0 ]' && udevadm settle -t 30; then
    t1=$(now_ms)
    mode=$(stat -c '%U:%G %a' /dev/ttyACM0)
    byid=$(ls /dev/serial/by-id/ 2>/dev/null | head -n1)
    if [ "$mode" = "root:dialout 660" ] && [ -n "$byid" ]; then
        say plug ok "/dev/ttyACM0 $((t1 - t0)) ms after binding, $mode, by-id $byid"
    else
        say plug FAIL "/dev/ttyACM0 is '$mode', by-id '$byid'"
    fi
else
    say plug FAIL "no /dev/ttyACM0"; dmesg | tail -n 20; finish
fi

# --- the simulated preamps: A behind the gadget, B on its own pseudo-terminal -----------------
start_sim() { # NAME: prints the sim's pid; its terminal's path in $T/NAME.path
    "$BIN/harlowe-preamp-sim" --model 2 >$T/$1.out 2>$T/$1.err &
    echo $! >$T/$1.pid
    wait_for 300 "[ -s $T/$1.out ]" && head -n1 $T/$1.out >$T/$1.path
}
start_sim a && start_sim b || { say simulators FAIL "no terminal path"; show $T/a.err; finish; }
sim_a=$(cat $T/a.pid) sim_b=$(cat $T/b.pid)
pty_a=$(cat $T/a.path) pty_b=$(cat $T/b.path)
# socat ends when the gadget is unplugged (its terminal hangs up); the loop starts it again.
(
    while :; do
        socat /dev/ttyGS0,rawer "$pty_a",rawer 2>>$T/socat.log
        sleep 0.2
    done
) &
echo $! >$T/bridge.pid
say simulators ok "A on $pty_a behind /dev/ttyGS0, B on $pty_b"

cli() { "$BIN/harlowe-preamp" "$@"; }

# --- the command line ------------------------------------------------------------------------
cli ports >$T/ports.out 2>$T/ports.err
rc=$?
if [ $rc -eq 0 ] && grep -q "^/dev/ttyACM0	preamp	" $T/ports.out && ! grep -q '^/dev/ttyS' $T/ports.out; then
    say "ports" ok "$(tr '\t\n' ' ;' <$T/ports.out)"
else
    say "ports" FAIL "exit $rc"; show $T/ports.out; show $T/ports.err
fi

# Without udev's database (containers, minimal systems) Qt reports no USB ids: the scan
# must still find the USB serial device, and still leave the on-board ttyS ports alone.
unshare -m sh -c "mount -t tmpfs none /run/udev && exec $BIN/harlowe-preamp ports" \
    >$T/nodb.out 2>$T/nodb.err
rc=$?
if [ $rc -eq 0 ] && grep -q "^/dev/ttyACM0	preamp	" $T/nodb.out && ! grep -q '^/dev/ttyS' $T/nodb.out; then
    say "ports without udev database" ok "$(tr '\t\n' ' ;' <$T/nodb.out)"
else
    say "ports without udev database" FAIL "exit $rc"; show $T/nodb.out; show $T/nodb.err
fi

cli info >$T/info.out 2>$T/info.err
rc=$?
if [ $rc -eq 0 ] && grep -q ttyACM0 $T/info.out; then
    say info ok "$(tr '\n' ';' <$T/info.out)"
else
    say info FAIL "exit $rc"; show $T/info.out; show $T/info.err
fi

cli dump --format json >$T/dump-usb.json 2>$T/dump-usb.err
rc1=$?
cli --no-scan --port "$pty_b" dump --format json >$T/dump-pty.json 2>$T/dump-pty.err
rc2=$?
if [ $rc1 -eq 0 ] && [ $rc2 -eq 0 ] && [ -s $T/dump-usb.json ] && cmp -s $T/dump-usb.json $T/dump-pty.json; then
    say "dump json" ok "$(wc -c <$T/dump-usb.json) bytes, equal to the one over a pseudo-terminal"
else
    say "dump json" FAIL "exits $rc1/$rc2"; show $T/dump-usb.err; diff $T/dump-usb.json $T/dump-pty.json | head -n 20
fi

# --- who may open the device -----------------------------------------------------------------
as_user() { # GROUPS COMMAND...: as the test user, with only those supplementary groups
    g=$1; shift
    if [ -n "$g" ]; then set -- --groups "$g" "$@"; else set -- --clear-groups "$@"; fi
    setpriv --reuid 4242 --regid 4242 "$@"
}
as_user "" env HOME=/tmp/hpmtest "$BIN/harlowe-preamp" --timeout 5 info >$T/nogroup.out 2>$T/nogroup.err
rc=$?
if [ $rc -ne 0 ] && grep -qi "permission denied" $T/nogroup.err; then
    say "outside dialout" ok "exit $rc: $(grep -i -m1 'permission denied' $T/nogroup.err)"
else
    say "outside dialout" FAIL "exit $rc"; show $T/nogroup.out; show $T/nogroup.err
fi
as_user "$dialout" env HOME=/tmp/hpmtest "$BIN/harlowe-preamp" info >$T/group.out 2>$T/group.err
rc=$?
if [ $rc -eq 0 ]; then
    say "in dialout" ok "info answers"
else
    say "in dialout" FAIL "exit $rc"; show $T/group.err
fi

# --- unplugged in the middle of a read-back --------------------------------------------------
cli --verbose dump --profile both >$T/lost.out 2>$T/lost.err &
dump_pid=$!
# The cable is pulled once the read-back is under way: the preamp has been found.
if wait_for 300 "grep -q 'Connected' $T/lost.err" && kill -0 $dump_pid 2>/dev/null; then
    t0=$(now_ms)
    unplug
    wait $dump_pid
    rc=$?
    t1=$(now_ms)
    if [ $rc -eq 4 ] && grep -q "lost the preamp on /dev/ttyACM0" $T/lost.err && [ $((t1 - t0)) -le 2000 ]; then
        say "unplug during dump" ok "exit 4 $((t1 - t0)) ms after the unplug: $(grep -m1 'lost the preamp' $T/lost.err)"
    else
        say "unplug during dump" FAIL "exit $rc $((t1 - t0)) ms after the unplug"; tail -n 5 $T/lost.err
    fi
else
    say "unplug during dump" FAIL "the read-back did not start"; kill $dump_pid; tail -n 20 $T/lost.err
    unplug
fi
wait_for 100 '[ ! -e /dev/ttyACM0 ]' || say "unplug" FAIL "/dev/ttyACM0 stays"
t0=$(now_ms)
plug
wait_for 150 '[ -c /dev/ttyACM0 ]' && udevadm settle -t 30
cli info >$T/replug.out 2>$T/replug.err
rc=$?
if [ $rc -eq 0 ]; then
    say "re-plug" ok "info answers $(($(now_ms) - t0)) ms after binding"
else
    say "re-plug" FAIL "exit $rc"; show $T/replug.err
fi

# --- the project's udev rules ----------------------------------------------------------------
udevadm info /dev/ttyACM0 >$T/udevinfo.out 2>&1
if grep -q '^E: ID_MM_DEVICE_IGNORE=1$' $T/udevinfo.out && grep -Eq '^(G: uaccess|E: TAGS=.*:uaccess:)' $T/udevinfo.out; then
    say "udev rules" ok "ID_MM_DEVICE_IGNORE=1 and the uaccess tag on /dev/ttyACM0 ($usbid)"
else
    say "udev rules" FAIL "see udevadm info"; show $T/udevinfo.out
fi

# --- the window ------------------------------------------------------------------------------
t0=$(now_ms)
QT_QPA_PLATFORM=offscreen "$hpm_bld/tests/usb_window_probe" --udc $G/UDC --udc-name $UDC_NAME \
    --screenshot $OUT/window-replug.png >$T/window.out 2>$T/window.err
rc=$?
cat $T/window.out
if [ $rc -eq 0 ]; then
    say window ok "$(($(now_ms) - t0)) ms in all"
else
    say window FAIL "exit $rc"; tail -n 30 $T/window.err
fi
wait_for 150 '[ -c /dev/ttyACM0 ]' && udevadm settle -t 30

# --- read-back speed: over the USB stack against the pseudo-terminal -------------------------
median3() { sort -n | sed -n 2p; }
runs=3
for where in usb pty; do
    if [ $where = usb ]; then port=/dev/ttyACM0; else port=$pty_b; fi
    for i in 1 2 3; do
        t0=$(now_ms)
        cli --no-scan --port $port dump --profile both >/dev/null 2>>$T/speed.err || echo fail >>$T/speed.fail
        echo $(($(now_ms) - t0))
    done >$T/speed-$where
done
if [ ! -e $T/speed.fail ]; then
    usb=$(median3 <$T/speed-usb) pty=$(median3 <$T/speed-pty)
    ratio=$(awk -v a="$usb" -v b="$pty" 'BEGIN { printf "%.2f", a / b }')
    say "read-back speed" ok "dump --profile both, median of $runs: ttyACM0 $usb ms, pty $pty ms, ratio $ratio"
else
    say "read-back speed" FAIL "a dump failed"; show $T/speed.err
fi

finish
