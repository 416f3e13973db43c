// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts. The manual page harlowe-preamp.1 says the same at more length.
#include "cli/CliOptions.h"
#include "cli/CliWords.h"
#include "cli/HistoryCommand.h"
#include "cli/LibraryCommand.h"
#include "cli/SetListCommand.h"

#include <map>

namespace hpm::cli {

namespace {

const char* const kProgramHelp =
    QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
  ports                     list the serial ports in scan order, and the one a
                            preamp answers on, with its model
  info                      show the preamp's model, options, active profile
  dump [--profile P] [--format F]
                            read the profiles back and print them
  backup FILE [--factory]   save the user (or factory) profile to FILE
  restore FILE [--factory] [--no-snapshot]
                            load FILE into the preamp's user (or factory)
                            profile, then read it back to confirm it
  export FILE               print the profile file FILE as JSON
  import JSON OUT           write the profile file OUT from a JSON profile
  diff A B                  list the fields in which two profiles differ; A
                            and B are profile files, library names, or user
                            or factory of the preamp
  try NAME                  play the library's profile NAME on the preamp:
                            only the fields that differ are sent, nothing
                            is stored
  library ACTION            the window's profile library: list, add NAME,
                            show NAME, export NAME FILE, import FILE,
                            remove NAME
  setlist ACTION            the library's set lists: list, show NAME,
                            create NAME, rename NAME NEW, add NAME ENTRY,
                            move NAME FROM TO, remove NAME [N]
  history ACTION            what every store replaced: list, show N,
                            restore N, name N NAME

Before every store (restore, history restore) what the preamp held in that
profile is kept in the library's history, and the command says where;
--no-snapshot keeps nothing.

Options:
  --port PATH     scan this serial device first (repeatable, in order)
  --no-scan       scan only the devices named with --port, no USB port
  --demo[=2|3]    start a simulated preamp, model 2 (default) or 3, and scan
                  it first
  --timeout S     seconds to wait for a preamp to answer (default 10)
  -v, --verbose   report the link's progress and the program's log on
                  standard error
  -h, --help      show this help; COMMAND --help shows the command's
  --version       show the program's version
  --language L    speak language L (de, ja, en, ...) instead of the system's

Exit status: 0 done; 1 wrong command line, or for diff: the profiles differ;
2 no preamp found; 3 file refused or unreadable; 4 link to the preamp lost
midway; 5 the preamp's answers were incomplete, or it did not keep what was
restored.
)");

const char* const kPreampOptions = QT_TRANSLATE_NOOP("CliWords", R"(
Options: --port PATH (repeatable), --no-scan, --demo[=2|3], --timeout S,
--verbose; see harlowe-preamp --help.
)");

const std::map<std::string, const char*> kCommandHelp = {
    {"ports", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp ports [options]

Lists the serial ports that a scan tries, in scan order: first the devices
named with --port, then the USB serial ports. Tries them in turn, as the
window does, until a preamp answers. One line a port, fields separated by a
tab: the device, then "preamp" and the model text for the port a preamp
answers on, "unknown-model" and the text for a device that answers with a
model the program does not know, "no-answer" for a port tried without
success, and "not-tried" for ports after the preamp.
)")},
    {"info", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
)")},
    {"dump", QT_TRANSLATE_NOOP("CliWords",
                               R"(usage: harlowe-preamp dump [--profile P] [--format F] [options]

Reads both profiles back, as the window does on connecting, and prints one or
both on standard output.
  --profile P   user (the default), factory, or both
  --format F    text (the default): the "set" command lines of every setting
                the read-back fills in, the same lines the preamp sends; with
                both profiles each follows a "# factory profile" or
                "# user profile" line.
                json: an object with named fields, as export writes it; with
                both profiles an object holding "factory" and "user".
When a reply of the preamp could not be used (a value out of range) or a
setting stayed unread, what was read is printed all the same, the settings
missing are named on standard error, and the exit status is 5.
)")},
    {"backup",
     QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp backup FILE.pmprf [--factory] [options]

Reads the profiles back and saves the user profile to FILE, signed as a user
profile, exactly as the window's "Save Profile". With --factory, saves the
factory profile signed as a factory profile, as "Save Factory Profile" does,
which needs factory mode (the file wyrm.flg in
~/.config/harlowe-preamp-manager). When a reply of the preamp could not be
used or a setting stayed unread, nothing is written: the settings missing are
named and the exit status is 5.
)")},
    {"restore",
     QT_TRANSLATE_NOOP("CliWords",
                       R"(usage: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
                               [options]

Loads FILE into the preamp as the window's "Load Profile" does: the profile's
settings go to the preamp's user profile, followed by "saveall". With
--factory, as "Load Factory Profile": the file must be signed as a factory
profile, and its settings go to the factory profile, after which the preamp
goes back to the user profile. A file that would be refused (not a regular
file, cut short, a value that is not a number, a signature that does not
match) is refused before anything is sent (exit status 3). Afterwards the
profile is read back: settings that the preamp does not hold as the file says
are named, and the exit status is 5.
Before anything is sent, what the preamp held in that profile is kept in the
library's history (see harlowe-preamp history --help), and the command says
where; when it cannot be kept (a read-only or full disk, a read-back that was
not whole), nothing is sent and the exit status is 3. --no-snapshot keeps
nothing.
)")},
    {"export", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp export FILE.pmprf

Prints the profile file FILE as JSON on standard output: every field by name,
filter types with their names, the signature with its state (unsigned, user or
factory), and the bytes the file carries without using them. import turns the
JSON back into the same 1053 bytes. A file that is no profile (shorter than
1053 bytes, or a signature that matches nothing) is refused (exit status 3).
No preamp is needed.
)")},
    {"import", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp import FILE.json OUT.pmprf

Writes the profile file OUT from a JSON profile as export writes it. Every
field must be present, once; a field that is missing, repeated, unknown or of
the wrong kind is named and nothing is written (exit status 3). A filter may
give "typeName" in place of "type". Leaving out "signature.bytes" signs the
profile as "signature.state" says: "user", "factory" or "unsigned". Reals that
a JSON number cannot carry are the texts "-0", "inf", "-inf" and "nan". OUT
must not be FILE itself. No preamp is needed.
)")},
    {"try", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp try NAME [options]

Plays the library's profile NAME on the preamp, as Try in the window's library
does: the preamp is read back, and only the levels, crossovers, filters and
volume centre in which NAME differs from what it plays are sent, as live
changes. Nothing is stored: the preamp plays its stored user profile again
when it is switched on. What it plays is then read back; a field it does not
play as sent is named (exit status 5). A profile of the other model keeps the
preamp's bridge+face and microphone settings, and says so on standard error.
Prints the number of changes sent.
)")},
    {"diff", QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp diff A B [options]

Lists the fields in which two profiles differ, one line each with the field,
its value in A and its value in B, separated by tabs; nothing when they
agree. A and B are profile files, names of profiles in the library (a name
that is also a file is refused: write ./NAME for the file or library:NAME
for the profile), or "user" or "factory" for the profiles of the connected
preamp (./user is a file of that name, library:user a library profile). When
the preamp takes part, only the fields that its read-back fills in are
compared. As diff and cmp do, the exit status is 0 when the profiles agree and
1 when they differ.
)")},
};

} // namespace

std::string HelpText(const std::string& command) {
    const auto said = [](const char* text) { return Fill(CliWords::tr(text)); };
    if (command == "library") return said(LibraryHelp()) + said(kPreampOptions);
    if (command == "setlist") return said(SetListHelp());
    if (command == "history") return said(HistoryHelp()) + said(kPreampOptions);
    const auto it = kCommandHelp.find(command);
    if (it == kCommandHelp.end()) return said(kProgramHelp);
    const bool preamp = command != "export" && command != "import";
    return said(it->second) + (preamp ? said(kPreampOptions) : "");
}

} // namespace hpm::cli
