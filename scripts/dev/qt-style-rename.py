#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Naming sweep to the Qt style for the Harlowe Digital Preamp Manager.

Run from the top of a checkout:  python3 scripts/dev/qt-style-rename.py [--no-format] [--dry-run]

Idempotent: a second run changes nothing. Table driven: no line numbers, so it also runs on
a tree where other branches have been merged. Steps:
  1. git mv of the files named after old classes;
  2. source edits, C/C++ files lexed into code / comment / string pieces:
       - IDENTS: whole identifiers, renamed in code and comments (never inside strings);
       - SUBSTRINGS: parts of identifiers (Form1Fixture -> MainWindowFixture,
         onReadbackFinished -> onReadBackFinished), code and comments;
       - SCOPED: identifiers renamed only in some files (generic names like Label1);
       - MEMBERS: methods and fields with generic names, renamed only where they are
         reached as members (after ., ->, Class::, or followed by "(" in their own class's
         files);
       - STRINGS: string literals that are object names or type names, not user text;
       - PATCHES: small regex edits for the implement_tags -> bool change;
       - includes follow the moved files;
  3. CMake lists, README.md and docs/*.md follow the moved files and the class names;
  4. clang-format on the changed lines (clang-format-diff), when available;
  5. a report of every old name still found.
"""
import argparse
import os
import re
import shutil
import subprocess
import sys

PRODUCT = ["app", "cli", "common", "dialogs", "library", "link", "session", "settings",
           "sim", "Driver", "packaging"]
SWEPT = PRODUCT + ["tests", "bench"]
CXX_EXT = (".cpp", ".h", ".hpp", ".cc")
TEXT_FILES_RE = re.compile(r"(CMakeLists\.txt|\.cmake|\.md|\.sh)$")

# ---------------------------------------------------------------------------------------
# 1. Files that follow their class.
MOVES = [
    ("app/Form1.cpp", "app/MainWindow.cpp"),
    ("app/Form1.h", "app/MainWindow.h"),
    ("app/ReadbackProgress.cpp", "app/ReadBackProgress.cpp"),
    ("app/ReadbackProgress.h", "app/ReadBackProgress.h"),
    ("dialogs/frmVolCtrls.cpp", "dialogs/VolumeEditor.cpp"),
    ("dialogs/frmVolCtrls.h", "dialogs/VolumeEditor.h"),
    ("dialogs/frmToneCtrls.cpp", "dialogs/ToneEditor.cpp"),
    ("dialogs/frmToneCtrls.h", "dialogs/ToneEditor.h"),
    ("dialogs/frmMixCtrls.cpp", "dialogs/MixEditor.cpp"),
    ("dialogs/frmMixCtrls.h", "dialogs/MixEditor.h"),
    ("dialogs/frmCurveCtrls.cpp", "dialogs/CurveEditor.cpp"),
    ("dialogs/frmCurveCtrls.h", "dialogs/CurveEditor.h"),
    ("dialogs/frmQdialog.cpp", "dialogs/QFactorDialog.cpp"),
    ("dialogs/frmQdialog.h", "dialogs/QFactorDialog.h"),
    ("dialogs/usrSlider_dB.cpp", "dialogs/DecibelSlider.cpp"),
    ("dialogs/usrSlider_dB.h", "dialogs/DecibelSlider.h"),
    ("settings/clsSettings.cpp", "settings/ProfileSettings.cpp"),
    ("settings/clsSettings.h", "settings/ProfileSettings.h"),
    ("link/RtComm.cpp", "link/SerialLink.cpp"),
    ("link/RtComm.h", "link/SerialLink.h"),
    ("tests/link/RtCommTest.cpp", "tests/link/SerialLinkTest.cpp"),
    ("tests/support/ReadbackOracle.cpp", "tests/support/ReadBackOracle.cpp"),
    ("tests/support/ReadbackOracle.h", "tests/support/ReadBackOracle.h"),
]

# ---------------------------------------------------------------------------------------
# 2a. Whole identifiers, everywhere (code and comments of every C/C++ file).
IDENTS = {
    # classes and namespaces
    "Form1": "MainWindow",
    "form1": "mainwindow",
    "frmVolCtrls": "VolumeEditor",
    "frmToneCtrls": "ToneEditor",
    "frmMixCtrls": "MixEditor",
    "frmCurveCtrls": "CurveEditor",
    "frmQdialog": "QFactorDialog",
    "usrSlider_dB": "DecibelSlider",
    "clsSettings": "ProfileSettings",
    "RtComm": "SerialLink",
    # the main window's parts
    "Command2": "driverButton",
    "Command2_Click": "driverButtonClicked",
    "InstallUsbDriver": "installUsbDriver",
    "Labels0": "statusLabel",
    "Picture1": "plateView",
    "cmdUserProfile": "userProfileButton",
    "FrameInfo": "infoFrame",
    "lblPeakMixed": "peakMixedLabel",
    "lblPeakOut": "peakOutputLabel",
    "lblBattery": "batteryLabel",
    "lblPeakProc": "peakProcessingLabel",
    "lblPeakMemory": "peakMemoryLabel",
    "lblStatusNote": "statusNoteLabel",
    "lblPleaseConnect": "pleaseConnectLabel",
    "lblDemoOffer": "demoOfferLabel",
    "mnu_hidden": "popupMenu_",
    "mnu_load_profile": "loadProfileAction",
    "mnu_Save_profile": "saveProfileAction",
    "mnu_load_factory2": "loadFactoryAction",
    "mnu_save_factory": "saveFactoryAction",
    "mnu_exit_program": "exitAction",
    "mnu_traffic": "trafficAction",
    "mnu_library": "libraryAction",
    "mnu_about": "aboutAction",
    "barReadback": "readBackBar",
    "PlateScaleFor": "plateScaleFor",
    # the editors' shared frame: no more volume names
    "tabsVolCtrl": "profileTabs_",
    "cmdApplyVol": "applyButton_",
    "cmdCancelVol": "closeButton_",
    "lblApplyStatus": "applyStatus_",
    # the editors
    "sldOutputLevel": "outputLevels_",
    "sldBassLevel": "bassLevels_",
    "sldMidsLevel": "midsLevels_",
    "sldTrebLevel": "trebleLevels_",
    "sldSvFiltFreq": "crossoverFrequencies_",
    "sldSvFiltQ": "crossoverQs_",
    "cmbFirstFilterType": "filterType_",
    "sldFirstFreq": "frequencies_",
    "sldFirstQ": "qs_",
    "sldFirstPower": "powers_",
    "SSTab1": "knobTabs_",
    # the Q and bandwidth dialog
    "txtBandwidth": "bandwidthBox_",
    "txtQ": "qBox_",
    "lblRange": "rangeLabel_",
    "OKButton": "okButton_",
    "CancelButton": "cancelButton_",
    "recObject": "receiver_",
    "txtQ_Change": "qBoxChanged",
    "txtBandwidth_Change": "bandwidthBoxChanged",
    "OKButton_Click": "okClicked",
    "dontdothat": "settingReceiver_",
    # the traffic view
    "txtTraffic": "textView_",
    "chkHideKeepAlive": "hideKeepAliveBox_",
    "cmdPause": "pauseButton_",
    "cmdCopy": "copyButton_",
    "cmdSave": "saveButton_",
    "lblCount": "countLabel_",
    # the session record (unique names)
    "ActiveProfile": "activeProfile",
    "ReadbackPending": "readBackPending",
    "ReadbackTarget": "readBackTarget",
    "ModelImage": "modelImage",
    "PreampIdText": "preampIdText",
    "PreampOptions": "preampOptions",
    "FactoryMode": "factoryMode",
    "ReplaceProfiles": "replaceProfiles",
    "TerminateSession": "terminateSession",
    # the profile's text builders: words spelled out, lower-case first
    "strBridgeLevel": "bridgeLevelText",
    "strFaceLevel": "faceLevelText",
    "strBrFaLevel": "bridgeFaceLevelText",
    "strMicLevel": "micLevelText",
    "strOutputLevel": "outputLevelText",
    "strBassLevel": "bassLevelText",
    "strMidsLevel": "midsLevelText",
    "strTrebLevel": "trebleLevelText",
    "strStateVarFilterFreq": "crossoverFrequencyText",
    "strStateVarFilterQ": "crossoverQText",
    "strBridgeFilter": "bridgeFilterText",
    "strFaceFilter": "faceFilterText",
    "strBrFaFilter": "bridgeFaceFilterText",
    "strMicFilter": "micFilterText",
    "strFinalFilter": "finalFilterText",
    "strVolumeControls": "volumeControlsText",
    "strToneControls": "toneControlsText",
    "strBFmixControls": "bridgeFaceMixControlsText",
    "strBF2MmixControls": "bridgeFaceMicMixControlsText",
    "getAllSettings": "allSettingsText",
    "setBFmixControls": "setBridgeFaceMixControls",
    "setBF2MmixControls": "setBridgeFaceMicMixControls",
    "ReplaceSettings": "replaceSettings",
    "RangeFor": "rangeFor",
    "IsRefusal": "isRefusal",
    # the dB slider's own names
    "LoadConfig": "loadConfig",
    "SaveConfig": "saveConfig",
    "TrackValue": "trackValue",
    "SmallChange": "smallChange",
    "LargeChange": "largeChange",
    "TickFrequency": "tickFrequency",
    "UnitName": "unitName",
    "ApplyScale": "applyScale",
    "ShowValue": "showValue",
    "ValueText": "valueText",
    "ArrangeParts": "arrangeParts",
    "EnableBoxClick": "enableBoxClicked",
    "LinkedBoxClick": "linkedBoxClicked",
    # the link's own names
    "PortNum": "portNumber",
    "MaxPorts": "maxPorts",
    "LinkTick": "linkTick",
    "SendNext": "sendNext",
    "LineReceived": "lineReceived",
    "LineWritten": "lineWritten",
    # read-back in the binder parameter
    "implement_tags": "bind",
}

# 2b. Parts of identifiers: applied to every identifier not in IDENTS (tests' fixture
# names, handlers, ...). Order matters: longer first.
SUBSTRINGS = [
    ("Form1", "MainWindow"),
    ("RtComm", "SerialLink"),
    ("usrSlider_dB", "DecibelSlider"),
    ("clsSettings", "ProfileSettings"),
    ("Readback", "ReadBack"),
]
# An identifier starting with lower-case "readback" takes "readBack".
LOWER_READBACK = re.compile(r"^readback(?=[A-Z_]|$)")

# 2c. Identifiers renamed only in some files: (file regex, {old: new}).
SCOPED = [
    (r"dialogs/(usrSlider_dB|DecibelSlider)\.(h|cpp)$",
     {"Frame1": "frame_", "Label1": "valueLabel_", "Slider1": "track_", "Check1": "enableBox_"}),
    (r"dialogs/(frmQdialog|QFactorDialog)\.(h|cpp)$",
     {"Label1": "promptLabel_", "Label2": "bandwidthCaption_", "Label3": "qCaption_"}),
    # the editors' bindControls parameter
    (r"dialogs/(frm\w+Ctrls|\w+Editor)\.cpp$", {"tags": "bind"}),
]

# 2d. Members with generic names: (declaring-file regex, class names, {old: new}).
# Renamed where reached as a member (.x / ->x / Class::x), and in the declaring files
# where followed by "(" (a call or declaration). Fields (FIELDS) also without "(" in the
# declaring files.
MEMBERS = [
    (r"settings/PreampSession\.(h|cpp)$", ["PreampSession"],
     {"Transmit": "transmit"}),
    (r"link/(RtComm|SerialLink)\.(h|cpp)$", ["RtComm", "SerialLink"],
     {"Transmit": "transmit", "Connected": "connected", "Enabled": "enabled",
      "Challenge": "challenge", "Answer": "answer", "KeepAlive": "keepAlive",
      "Status": "status", "Established": "established", "Disconnected": "disconnected"}),
    (r"settings/(clsSettings|ProfileSettings|Parser|Builders|ProfileOps|ProfileFile)\.(h|cpp)$|"
     r"settings/binding/Binders\.cpp$",
     ["clsSettings", "ProfileSettings"],
     {"Received": "received", "SaveAs": "saveAs", "Load": "load", "LoadFactory": "loadFactory",
      "Refusal": "refusal",
      "Settings": "settings"}),
    (r"dialogs/(usrSlider_dB|DecibelSlider)\.(h|cpp)$", ["usrSlider_dB", "DecibelSlider"],
     {"Value": "value", "Minimum": "minimum", "Maximum": "maximum", "Inverted": "inverted",
      "Title": "title", "Enabled": "frameEnabled", "Check": "check", "Change": "changed",
      "Checked": "checked"}),
    (r"dialogs/(frmQdialog|QFactorDialog)\.(h|cpp)$", ["frmQdialog", "QFactorDialog"],
     {"Receiver": "receiver"}),
    (r"app/(Form1|MainWindow)\.(h|cpp)$", ["Form1", "MainWindow"],
     {"OpenDialog": "currentDialog"}),
    (r"app/TrafficLog\.(h|cpp)$", ["TrafficLog"], {"Format": "format"}),
    (r"cli/JsonTree\.h$", ["JsonNode"], {"Scalar": "scalar"}),
    # the parser's helper class, private to its file
    (r"settings/Parser\.cpp$", ["CommandApplier"],
     {"Apply": "apply", "Show": "showValue", "Run": "run", "HighNibble": "highNibble",
      "IndexedReal": "indexedReal", "Level": "level", "Filter": "filter",
      "SvFilt": "stateVariableFilter", "Label": "label"}, r"settings/Parser\.cpp$"),
]
# Fields of the session record reached as members (generic words).
FIELDS = [
    (r"settings/PreampSession\.(h|cpp)$",
     {"Profiles": "profiles", "MicMixMode": "micMixMode"}),
]
# Members renamed at call sites only when the object is one of these (the generic word
# is used by other classes too): regex of the object expression before . or ->.
# (none needed beyond MEMBERS so far)

# 2e. String literals that are object names or type names (never user text): whole
# words inside any string literal.
STRINGS = {
    "frmVolCtrls": "VolumeEditor",
    "frmToneCtrls": "ToneEditor",
    "frmMixCtrls": "MixEditor",
    "frmCurveCtrls": "CurveEditor",
    "frmQdialog": "QFactorDialog",
    "usrSlider_dB": "DecibelSlider",
    "Command2": "driverButton",
    "Labels0": "statusLabel",
    "Picture1": "plateView",
    "tabsVolCtrl": "profileTabs",
    "tabsVolCtrlPane": "profileTabsPane",
    "cmdApplyVol": "applyButton",
    "cmdCancelVol": "closeButton",
    "lblApplyStatus": "applyStatus",
}
# Dynamic property names of the dB slider, in the files that use them by name.
SCOPED_STRINGS = [
    (r"settings/binding/Binding\.cpp$|tests/dialogs/slider_test\.cpp$",
     {"Value": "value", "Enabled": "frameEnabled"}),
]

# 2f. Regex patches (file regex, pattern, replacement), on the whole text, before lexing.
PATCHES = [
    # implement_tags, a string holding "yes", becomes a bool
    (r"dialogs/EditorDialog\.h$", r"return implement_tags\.isEmpty\(\) \? nullptr : control;",
     "return bind ? control : nullptr;"),
    (r"dialogs/EditorDialog\.h$", r"return !bind \? nullptr : control;",
     "return bind ? control : nullptr;"),
    (r"settings/binding/Binders\.cpp$", r"for every control with an empty implement_tags unbinds\.",
     "for every control with bind false unbinds."),
    (r"settings/binding/Binding\.h$", r"sets its Tag to implement_tags\.",
     "marks it bound (its Tag) when bind is true."),
    (r"settings/(clsSettings|ProfileSettings)\.h$", r"an empty implement_tags unbinds\.",
     "bind false unbinds."),
    (r"\.(h|cpp)$", r"const QString& implement_tags\b", "bool bind"),
    (r"\.(h|cpp)$", r"\bimplement_tags\.isEmpty\(\)", "!bind"),
    (r"dialogs/(frm\w+Ctrls|\w+Editor)\.cpp$", r"const QString& tags\)", "bool bind)"),
    (r"\.(h|cpp)$", r"(void bindControls\((?:clsSettings|ProfileSettings)&\s*\w*,\s*)const QString&(\s*\w*\))",
     r"\1bool\2"),
    (r"dialogs/(frm\w+Ctrls|\w+Editor)\.cpp$", r"!tags\.isEmpty\(\)", "bind"),
    (r"dialogs/(frm\w+Ctrls|\w+Editor)\.cpp$", r"\btags\.isEmpty\(\)", "!bind"),
    (r"settings/binding/Binding\.cpp$", r"SetControlTag\(control, (implement_tags|bind)\);",
     'SetControlTag(control, bind ? QStringLiteral("yes") : QString());'),
    (r"dialogs/EditorDialog\.cpp$", r'bindControls\(\*boundSettings_, QStringLiteral\("yes"\)\)',
     "bindControls(*boundSettings_, true)"),
    (r"dialogs/EditorDialog\.cpp$", r"bindControls\(\*boundSettings_, QString\(\)\)",
     "bindControls(*boundSettings_, false)"),
    (r"dialogs/EditorDialog\.h$",
     r'to s with implement_tags "yes", or unbinds them all when\n\s*//\s*implement_tags is empty\.',
     r"to s when bind is true; unbinds them all when it is false."),
    (r"tests/settings/binding_test\.cpp$",
     r"(ProfileSettings|clsSettings)&, const Controls&, const QString&\)> bind",
     r"\1&, const Controls&, bool)> bind"),
    (r"tests/settings/binding_test\.cpp$", r"const Controls& c, const QString& t\)",
     "const Controls& c, bool t)"),
    (r"tests/settings/binding_test\.cpp$", r', "yes"\)', lambda m: binder_arg(m, "true")),
    (r"tests/settings/binding_test\.cpp$", r', ""\)', lambda m: binder_arg(m, "false")),
    # the dB slider's properties follow its lower-case accessors
    (r"dialogs/(usrSlider_dB|DecibelSlider)\.h$",
     r"Q_PROPERTY\((\w+) ([A-Z])(\w*) READ [A-Z]\w* WRITE (\w+)\)",
     lambda m: "Q_PROPERTY(%s %s READ %s WRITE %s)" % (
         m.group(1), SLIDER_PROPS.get(m.group(2) + m.group(3), m.group(2).lower() + m.group(3)),
         SLIDER_PROPS.get(m.group(2) + m.group(3), m.group(2).lower() + m.group(3)),
         m.group(4))),
    # the slider's value() is shadowed inside functions with a "value" parameter
    (r"dialogs/(usrSlider_dB|DecibelSlider)\.cpp$",
     r"::\w+\([^()]*\bvalue\)[^{;]*\{.*?\n\}",
     lambda m: re.sub(r"(?<![\w.>:])Value\(\)", "this->value()", m.group(0))),
    (r"\.(h|cpp)$", r"\(SaveAs, Load, LoadFactory\)", "(saveAs, load, loadFactory)"),
    # comments that only translated old names
    (r"app/(Form1|MainWindow)\.h$", r"\s*// Picture1 shows images\(imageIndex\)", ""),
    (r"app/(Form1|MainWindow)\.h$", r" // element 0 of the Labels array: the link status", ""),
    (r"app/(Form1|MainWindow)\.h$", r"    // The link status as the window shows it \(Labels\(0\)\)\.",
     "    // The link status as the window shows it."),
    (r"app/(Form1|MainWindow)\.h$", r"\s*// the one Picture1 shows", ""),
    (r"app/(Form1|MainWindow)\.h$", r"; Labels0 follows it", ""),
    (r"app/(Form1|MainWindow)\.h$", r"when Labels0 last changed", "when the status label last changed"),
    (r"app/(Form1|MainWindow)\.h$", r"when statusLabel last changed", "when the status label last changed"),
    (r"app/(Form1|MainWindow)\.h$", r"; statusLabel follows it", ""),
    (r"app/(Form1|MainWindow)\.h$", r"dialog in OpenDialog, if any", "dialog currentDialog() returns, if any"),
    (r"app/(Form1|MainWindow)\.h$", r"keeps it in OpenDialog until", "keeps it as currentDialog() until"),
    (r"dialogs/(frmMixCtrls|MixEditor)\.h$", r" // Label1\(0\) / Label1\(1\)", ""),
    (r"dialogs/(frmToneCtrls|ToneEditor)\.h$", r" // Frame1 \.\. Frame5", ""),
]
SLIDER_PROPS = {"Enabled": "frameEnabled"}


def binder_arg(m, word):
    """The binder's last argument: a call's "yes" / "" becomes true / false; an expected
    Tag (the marker the binding still writes) stays."""
    text = m.string
    line = text[text.rfind("\n", 0, m.start()) + 1:text.find("\n", m.end())]
    if "Tag(" in line or "EXPECT" in line or "ASSERT" in line:
        return m.group(0)
    return ", %s)" % word

# ---------------------------------------------------------------------------------------
IDENT_RE = re.compile(r"\b[A-Za-z_][A-Za-z0-9_]*\b")


def git(*args, check=True):
    return subprocess.run(["git", *args], check=check, text=True, capture_output=True).stdout


def tracked_files():
    return [f for f in git("ls-files", "-z").split("\0") if f]


def lex(text):
    """Cuts C/C++ text into (kind, piece): kind is code, comment, string or char."""
    out = []
    i, n = 0, len(text)
    start = 0

    def flush(end):
        if end > start:
            out.append(("code", text[start:end]))

    while i < n:
        c = text[i]
        if c == "/" and text.startswith("//", i):
            flush(i)
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(("comment", text[i:j]))
            i = start = j
            continue
        if c == "/" and text.startswith("/*", i):
            flush(i)
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(("comment", text[i:j]))
            i = start = j
            continue
        if c == '"':
            # raw string?
            m = re.search(r'(u8|u|U|L)?R$', text[max(0, i - 3):i])
            if m and (i - len(m.group(0)) == 0 or not (text[i - len(m.group(0)) - 1].isalnum()
                                                     or text[i - len(m.group(0)) - 1] == "_")):
                d = re.match(r'"([^(\s]*)\(', text[i:])
                if d:
                    close = ")" + d.group(1) + '"'
                    j = text.find(close, i + len(d.group(0)))
                    j = n if j < 0 else j + len(close)
                    flush(i)
                    out.append(("string", text[i:j]))
                    i = start = j
                    continue
            flush(i)
            j = i + 1
            while j < n and text[j] != '"' and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(("string", text[i:j]))
            i = start = j
            continue
        if c == "'":
            prev = text[i - 1] if i else ""
            # a digit separator (1'000) is not a character literal
            if prev.isalnum() and re.search(r"\b\d[\w']*$", text[max(0, i - 40):i]):
                i += 1
                continue
            flush(i)
            j = i + 1
            while j < n and text[j] != "'" and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            j = min(j + 1, n)
            out.append(("char", text[i:j]))
            i = start = j
            continue
        i += 1
    flush(n)
    return out


def rename_ident(tok, table):
    if tok in table:
        return table[tok]
    new = tok
    for old, rep in SUBSTRINGS:
        if old in new and new != old:
            new = new.replace(old, rep)
    new = LOWER_READBACK.sub("readBack", new)
    return new


def sub_idents(piece, table, in_comment=False):
    def one(m):
        tok = m.group(0)
        if in_comment and tok not in table:
            # prose "Readback" at the start of a sentence stays; compound names follow
            if tok.lower() == "readback":
                return tok
        return rename_ident(tok, table)
    return IDENT_RE.sub(one, piece)


def member_regexes(classes, names, own_file, fields=False):
    subs = []
    cls = "|".join(map(re.escape, classes))
    for old, new in names.items():
        subs.append((re.compile(r"\b((?:%s)::)%s\b" % (cls, re.escape(old))), r"\g<1>" + new))
        subs.append((re.compile(r"(\.|->)%s\b(?=\s*\()" % re.escape(old)), r"\1" + new))
        if own_file:
            subs.append((re.compile(r"(?<![\w.>:])%s\b(?=\s*\()" % re.escape(old)), new))
            # a pointer-to-member or signal named without the class in its own file
            subs.append((re.compile(r"(&\w+::)%s\b" % re.escape(old)), r"\1" + new))
    return subs


def field_regexes(names, own_file):
    subs = []
    for old, new in names.items():
        subs.append((re.compile(r"(\.|->)%s\b" % re.escape(old)), r"\1" + new))
        if own_file:
            subs.append((re.compile(r"(?<![\w.>:\"])\b%s\b" % re.escape(old)), new))
    return subs


def string_sub(piece, table):
    if piece.startswith('"') or re.match(r'(u8|u|U|L)?R?"', piece):
        def one(m):
            return table.get(m.group(0), m.group(0))
        return IDENT_RE.sub(one, piece)
    return piece


def edit_cxx(path, text):
    for fre, pat, rep in PATCHES:
        if re.search(fre, path):
            text = re.sub(pat, rep, text, flags=re.S if "{.*?" in pat else 0)
    table = dict(IDENTS)
    for fre, names in SCOPED:
        if re.search(fre, path):
            table.update(names)
    strings = dict(STRINGS)
    for fre, names in SCOPED_STRINGS:
        if re.search(fre, path):
            strings.update(names)
    msubs = []
    for fre, classes, names, *where in MEMBERS:
        if where and not re.search(where[0], path):
            continue  # a class private to some files: no call sites elsewhere
        msubs += member_regexes(classes, names, bool(re.search(fre, path)))
    for fre, names in FIELDS:
        msubs += field_regexes(names, bool(re.search(fre, path)))

    pieces = lex(text)
    out = []
    for kind, piece in pieces:
        if kind == "code":
            for rx, rep in msubs:
                piece = rx.sub(rep, piece)
            piece = sub_idents(piece, table)
        elif kind == "comment":
            for rx, rep in msubs:
                piece = rx.sub(rep, piece)
            piece = sub_idents(piece, table, in_comment=True)
        elif kind == "string":
            piece = string_sub(piece, strings)
        out.append(piece)
    text = "".join(out)
    # includes follow the moved files
    for old, new in BASENAMES.items():
        text = re.sub(r'(#\s*include\s*["<](?:[\w./]*/)?)%s([">])' % re.escape(old),
                      r"\g<1>%s\2" % new, text)
    return text


BASENAMES = {os.path.basename(o): os.path.basename(n) for o, n in MOVES}

# --classes-only: the first step of the sweep, the classes and their files (a commit of
# its own); a later full run does the rest.
CLASS_NAMES = {"Form1", "form1", "frmVolCtrls", "frmToneCtrls", "frmMixCtrls", "frmCurveCtrls",
               "frmQdialog", "usrSlider_dB", "clsSettings", "RtComm"}


def classes_only():
    global MOVES, IDENTS, SUBSTRINGS, SCOPED, MEMBERS, FIELDS, STRINGS, SCOPED_STRINGS
    global PATCHES, BASENAMES, LOWER_READBACK
    MOVES = [(o, n) for o, n in MOVES if "eadback" not in o]
    IDENTS = {k: v for k, v in IDENTS.items() if k in CLASS_NAMES}
    SUBSTRINGS = [(o, n) for o, n in SUBSTRINGS if o in CLASS_NAMES]
    LOWER_READBACK = re.compile(r"(?!)")
    SCOPED, MEMBERS, FIELDS, SCOPED_STRINGS = [], [], [], []
    STRINGS = {k: v for k, v in STRINGS.items() if k in CLASS_NAMES}
    PATCHES = []
    BASENAMES = {os.path.basename(o): os.path.basename(n) for o, n in MOVES}


def edit_text(path, text):
    """CMake lists, shell scripts and Markdown: file names and class names."""
    for old, new in BASENAMES.items():
        text = re.sub(r"(?<![\w.])%s(?![\w])" % re.escape(old), new, text)
    for old in ("Form1", "frmVolCtrls", "frmToneCtrls", "frmMixCtrls", "frmCurveCtrls",
                "frmQdialog", "usrSlider_dB", "clsSettings", "RtComm", "Command2", "Labels0",
                "Picture1"):
        if old in IDENTS:
            text = re.sub(r"\b%s\b" % old, IDENTS[old], text)
    return text


def move_files(dry):
    moved = []
    for old, new in MOVES:
        if os.path.exists(old) and not os.path.exists(new):
            if dry:
                print("would git mv %s %s" % (old, new))
            else:
                r = subprocess.run(["git", "mv", old, new], text=True, capture_output=True)
                if r.returncode != 0:
                    print("git mv %s %s failed: %s" % (old, new, r.stderr.strip()))
                    continue
            moved.append(new)
    return moved


def swept_files():
    files = []
    for f in tracked_files():
        top = f.split("/", 1)[0]
        if top in SWEPT or f == "README.md" or f.startswith("docs/") or f == "CMakeLists.txt":
            if os.path.isfile(f):
                files.append(f)
    return files


OLD_NAMES = re.compile(r"\b(Form1|clsSettings|usrSlider_dB|RtComm|frm[A-Z][A-Za-z]*|Command2|"
                       r"Labels0|Picture1|implement_tags)\b")
PREFIXED = re.compile(r"\b(lbl|sld|cmd|cmb|txt|chk|tabs)[A-Z]\w*|\bmnu_\w+")


def report():
    bad = 0
    print("\n== old names still present in the product folders (must be none) ==")
    for f in tracked_files():
        if f.split("/", 1)[0] not in PRODUCT or not os.path.isfile(f):
            continue
        try:
            text = open(f, encoding="utf-8").read()
        except UnicodeDecodeError:
            continue
        for no, line in enumerate(text.splitlines(), 1):
            if OLD_NAMES.search(line):
                print("  %s:%d: %s" % (f, no, line.strip()))
                bad += 1
    print("  %d line(s)" % bad)
    print("\n== widget prefixes left (identifiers / object-name strings) ==")
    idents, strs = {}, {}
    for f in swept_files():
        if not f.endswith(CXX_EXT):
            continue
        text = open(f, encoding="utf-8").read()
        for kind, piece in lex(text):
            target = idents if kind in ("code", "comment") else strs if kind == "string" else None
            if target is None:
                continue
            for m in PREFIXED.finditer(piece):
                target.setdefault(m.group(0), set()).add(f)
    for title, d in (("identifiers", idents), ("strings (object names)", strs)):
        print("  %s: %d" % (title, len(d)))
        for k in sorted(d):
            print("    %s  (%s)" % (k, ", ".join(sorted(d[k])[:3])))
    return bad


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--dry-run", action="store_true")
    ap.add_argument("--no-format", action="store_true")
    ap.add_argument("--report-only", action="store_true")
    ap.add_argument("--classes-only", action="store_true",
                    help="only the classes and their files (the first commit)")
    args = ap.parse_args()
    if args.classes_only:
        classes_only()
    if not os.path.isdir(".git") and not os.path.isfile(".git"):
        sys.exit("run from the top of a checkout")
    if args.report_only:
        sys.exit(1 if report() else 0)

    move_files(args.dry_run)
    changed = []
    for f in swept_files():
        try:
            text = open(f, encoding="utf-8").read()
        except UnicodeDecodeError:
            continue
        if f.endswith(CXX_EXT):
            new = edit_cxx(f, text)
        elif TEXT_FILES_RE.search(f) or f == "README.md":
            new = edit_text(f, text)
        else:
            continue
        if new != text:
            changed.append(f)
            if args.dry_run:
                print("would edit", f)
            else:
                with open(f, "w", encoding="utf-8") as fh:
                    fh.write(new)
    print("edited %d file(s)" % len(changed))

    if not args.dry_run and not args.no_format:
        fmt_diff = shutil.which("clang-format-diff") or shutil.which("clang-format-diff-14")
        # every C/C++ file this sweep left different from HEAD (this run or an earlier one)
        cxx = [f for f in git("diff", "--name-only", "--no-renames", "--diff-filter=AM",
                              "HEAD").split("\n")
               if f.endswith(CXX_EXT) and os.path.isfile(f)]
        if fmt_diff and cxx:
            # Only the lines the sweep touched: longer or shorter names change the wrapping.
            olds = [o for o, n in MOVES if n in cxx]
            diff = subprocess.run(["git", "diff", "-U0", "--no-color", "-M", "HEAD", "--",
                                   *cxx, *olds],
                                  text=True, capture_output=True).stdout
            subprocess.run([fmt_diff, "-p1", "-i"], input=diff, text=True, check=False)
        elif shutil.which("clang-format") and cxx:
            subprocess.run(["clang-format", "-i", *cxx], check=False)
    bad = report()
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
