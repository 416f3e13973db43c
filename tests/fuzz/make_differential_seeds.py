#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the starting corpus of fuzz_differential: every kind of line the program's
builders and dialogs write, with indexes and values at and beyond the ends of each range.
A seed holds the bytes after "set " (the target puts "set " in front).
Usage: tests/fuzz/make_differential_seeds.py [folder]   (default tests/fuzz/seeds/fuzz_differential)"""
import hashlib
import os
import sys

folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "seeds", "fuzz_differential")

BYTES = ["0", "15", "16", "255", "256", "-1", "2.5", "-0.5", "255.5"]
REALS = ["0", "-6.5", "0.707", "1000", "-0.5", "12.25", "1e3", ".5", "-.5", "1-2", "9" * 40]

lines = []
for k in ["0", "4", "7", "8", "255", "256", "-1", "3.5"]:
    lines += [f"level {k},-20.5,-3", f"level {k}l-40", f"level {k}h-2.5", f"level {k},-10"]
lines += ["level 4l", "level 6, l-1", "level 0,-0.5,1000", "level 9,1,2"]
for g in ["0", "1", "2", "3", "4", "5", "-1", "32767", "32768"]:
    for e in ["0", "3", "4", "5", "255", "256"]:
        lines += [f"filter {g},{e},4,2500,1.41,-3", f"filter {g},{e}t7", f"filter {g},{e}t256",
                  f"filter {g},{e}f1234.5", f"filter {g},{e}q0.707", f"filter {g},{e}d-6"]
lines += ["filter 0,0", "filter 1,2,3", "filter 0,4x1"]
for i in ["0", "1", "2", "3", "4", "5", "255", "256"]:
    lines += [f"svfilt {i}f250", f"svfilt {i}q0.707", f"svfilt {i}", f"svfilt{i}f250"]
for word in ["codec daclev ", "codec adcen ", "codec pgaen ", "codec micbias ", "codec pga10+",
             "tunerpair ", "tunermatch "]:
    lines += [word + v for v in BYTES] + [word]
for i in ["0", "1", "2", "3", "-1", "256"]:
    lines += [f"codec adclev {i},200", f"codec pgalev {i},40", f"codec route{i},7"]
    for word in ["codec adcgain", "codec pgagain", "codec logain", "battlow", "battmax",
                 "battdead"]:
        lines += [f"{word} {i},-1.5", f"{word}{i},3"]
for c in ["0", "1", "255", "256"]:
    lines += [f"codec dacgain {c},-1.5"]
for word in ["tunescope ", "battsplit", "virtcent"]:
    lines += [word + v for v in REALS] + [word]
lines += ["label 1 Stage", "label 2 Twelve chars", "label 3 X", "label 0 X", "label 1,Gig",
          "label 1 A\rB", "label 2 \r", "label 1", "label 256 X"]
lines += ["codec agc enable 1", "codec agc maxgain 1,9", "codec agc maxgain 2,9",
          "codec drc hold 11"]
# Words run on into other text, and a keyword in another case.
lines += ["codec adcen5", "label1 X", "levels 0l1", "virtcentral 1", "codec routex",
          "Level 0,1,2", " level 0,1,2", "tunescope", "codec dacgain", "level 300" + "0" * 300]

os.makedirs(folder, exist_ok=True)
for line in lines:
    data = line.encode("latin-1")
    name = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)
print(f"{len(lines)} seeds in {folder}")
