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
# Waits up to $1 seconds by the clock for the shell condition $2; false when it never held.
wait_secs() {
    until_s=$(($(date +%s) + $1))
    while ! eval "$2"; do
        [ "$(date +%s)" -ge $until_s ] && return 1
        sleep 0.5
    done
}
# The process runs (an ended child stays a zombie until waited for, and kill -0 finds it).
running() {
    st=$(sed 's/.*) //' /proc/$1/stat 2>/dev/null | cut -c1)
    [ -n "$st" ] && [ "$st" != Z ]
}
# Waits up to $1 tenths of a second for the shell condition $2; false when it never held.
# (It counts its rounds: a condition that forks costs more than a tenth under emulation.)
wait_for() {
    n=0
    while ! eval "$2"; do
        [ $n -ge "$1" ] && return 1
        n=$((n + 1))
        sleep 0.1
    done
}
finish() { # what is left running ends with the power
    [ -e $T/bridge.pid ] && kill "$(cat $T/bridge.pid)" 2>/dev/null
    kill $sim_a $sim_b 2>/dev/null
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
start_sim() { # NAME [OPTION...]: the sim's pid in $T/NAME.pid; its terminal's path in $T/NAME.path
    n=$1; shift
    "$BIN/harlowe-preamp-sim" --model 2 "$@" >$T/$n.out 2>$T/$n.err &
    set -- "$n"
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

# MIDI Program Change on stage (run after the window's steps, below).
# The kernel's virtual MIDI card stands for a foot controller: what amidi writes to its raw
# MIDI device comes out of its sequencer port, which the stage view listens to.
midi_step() {
    $BB modprobe snd_virmidi midi_devs=1 2>>$T/modprobe.log || { say "midi" FAIL "no snd_virmidi"; show $T/modprobe.log; return; }
    wait_for 100 '[ -c /dev/snd/seq ] && [ -c /dev/snd/midiC0D0 ]' || { say "midi" FAIL "no /dev/snd/seq or midiC0D0"; ls -l /dev/snd; return; }
    start_sim c --log $T/c.log || { say "midi" FAIL "no simulator"; return; }
    sim_c=$(cat $T/c.pid) pty_c=$(cat $T/c.path)
    # Three songs that differ in the bridge's low level by a step of 1 dB each.
    cli --no-scan --port "$pty_c" backup $T/base.prf >/dev/null 2>$T/midi.err &&
        cli export $T/base.prf >$T/base.json 2>>$T/midi.err || { say "midi" FAIL "no backup"; show $T/midi.err; return; }
    cli setlist create Gig >/dev/null 2>>$T/midi.err
    for k in 1 2 3; do
        python3 -c "import json, sys
d = json.load(open(sys.argv[1])); d['levels']['bridge']['low'] += int(sys.argv[2])
del d['signature']['bytes']; json.dump(d, open(sys.argv[3], 'w'))" $T/base.json $k $T/song$k.json &&
            cli import $T/song$k.json $T/song$k.prf >/dev/null 2>>$T/midi.err &&
            cli library import $T/song$k.prf --name "Song $k" >/dev/null 2>>$T/midi.err &&
            cli setlist add Gig "Song $k" >/dev/null 2>>$T/midi.err || { say "midi" FAIL "no set list"; show $T/midi.err; return; }
    done
    source=$(aconnect -i 2>/dev/null | sed -n "s/^client \([0-9]*\): 'Virtual Raw MIDI 0-0'.*/\1:0/p")
    [ -n "$source" ] || { say "midi" FAIL "no sequencer port for the virtual card"; aconnect -i; return; }
    # Channel 1 only: a Program Change on channel 2 must not switch.
    QT_QPA_PLATFORM=offscreen "$BIN/harlowe-preamp-manager" --port "$pty_c" --stage Gig \
        --midi "$source" --midi-channel 1 >$T/stage.out 2>$T/stage.err &
    stage_pid=$!
    # What the preamp was last told the bridge's low level is, as a number.
    bridge_low() { sed -n 's/^set level 0,\([^,]*\),.*/\1/p' $T/c.log | tail -n 1 | awk '{ print $1 + 0 }'; }
    want() { python3 -c "import json, sys; print(json.load(open(sys.argv[1]))['levels']['bridge']['low'])" $T/song$1.json | awk '{ print $1 + 0 }'; }
    lines() { grep -c '^set level 0,' $T/c.log 2>/dev/null; }
    # Song 1 is sent once the preamp has been read: its first level line.
    if ! wait_secs 240 '[ "$(lines)" -ge 1 ]'; then
        say "midi" FAIL "the stage view sent no song"; kill $stage_pid; show $T/stage.err; return
    fi
    sleep 1
    heard=$(aconnect -l 2>/dev/null | grep -c 'Harlowe Preamp Manager')
    before=$(lines)
    amidi -p hw:0,0 -S 'C1 01' 2>>$T/midi.err # channel 2, program 1: not for the stage
    sleep 3
    ignored=$(( $(lines) - before ))
    t0=$(now_ms)
    amidi -p hw:0,0 -S 'C0 02' 2>>$T/midi.err # channel 1, program 2: song 3
    wait_secs 60 '[ "$(lines)" -gt '"$before"' ]'
    t1=$(now_ms)
    sleep 2
    kill $stage_pid; wait $stage_pid 2>/dev/null
    got=$(bridge_low) expect=$(want 3)
    [ -n "$got" ] || got=none
    if [ "$heard" -ge 1 ] && [ "$ignored" -eq 0 ] && [ "$got" = "$expect" ]; then
        say "midi program change" ok "source $source; channel 2 ignored; Program Change 2 on channel 1 switched to song 3 in $((t1 - t0)) ms; the preamp plays bridge low $got dB"
    else
        say "midi program change" FAIL "client seen $heard, lines on channel 2 $ignored, bridge low $got (song 3: $expect)"
        show $T/stage.err; show $T/midi.err; tail -n 20 $T/c.log
    fi
    kill $sim_c 2>/dev/null
}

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
if wait_for 300 "grep -q 'Connected' $T/lost.err" && running $dump_pid; then
    t0=$(now_ms)
    unplug
    # Under software emulation on a busy machine the kernel itself may take a while to
    # remove the device: the program's 2 s count from then, both times are told.
    t_gone= t1=
    while [ -z "$t1" ]; do
        [ -z "$t_gone" ] && [ ! -e /dev/ttyACM0 ] && t_gone=$(now_ms)
        running $dump_pid || t1=$(now_ms)
        [ -n "$t1" ] || sleep 0.05
    done
    wait $dump_pid
    rc=$?
    [ -n "$t_gone" ] || t_gone=$t1
    [ $t_gone -lt $t1 ] || t_gone=$t1
    timing="$((t1 - t0)) ms after the unplug, $((t1 - t_gone)) ms after /dev/ttyACM0 went"
    if [ $rc -eq 4 ] && grep -q "lost the preamp on /dev/ttyACM0" $T/lost.err && [ $((t1 - t_gone)) -le 2000 ]; then
        say "unplug during dump" ok "exit 4 $timing: $(grep -m1 'lost the preamp' $T/lost.err)"
    else
        say "unplug during dump" FAIL "exit $rc $timing"; tail -n 5 $T/lost.err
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

# --- MIDI Program Change on stage ------------------------------------------------------------
midi_step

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
