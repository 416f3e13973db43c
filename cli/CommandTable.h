// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The commands of harlowe-preamp, one row each: the option parsing (CliOptions.cpp), the
// help (CliHelp.cpp) and RunCommand (Commands.cpp) all read this table, so that a new
// command is a row here and its Run function.
#include "cli/CliWords.h"

#include <array>

namespace hpm::cli {

// These are only declared here: Run and the functions below take them by reference, which needs no
// complete type, so CliOptions.cpp can include this header beside CliOptions.h without their
// definitions.
struct CliOptions;
struct ClientOptions;
class Progress;

// A command's work: it prints its result with Print and returns the exit status, or
// throws a CliError for anything that stops it. client and progress are for talking to a
// preamp (see Link).
using Run = int (*)(const CliOptions& o, const ClientOptions& client, Progress& progress);

// PreampCommands.cpp: the commands that talk to a preamp through PreampClient.
int RunPorts(const CliOptions& o, const ClientOptions& client, Progress& progress);
// RunPorts and RunInfo have rows with operands 0, so ParseOptions refuses any operand for them.
// For example, "info x" is refused with "info takes 0 operands, not 1", the plural form being
// chosen because the count is not 1.
int RunInfo(const CliOptions& o, const ClientOptions& client, Progress& progress);
// dump's row lists --profile and --format, and ReadOptions has already held them to user, factory
// or both and to text or json. So o.profile and o.format hold one of those words, or the defaults
// "user" and "text" when they are not given.
int RunDump(const CliOptions& o, const ClientOptions& client, Progress& progress);
int RunBackup(const CliOptions& o, const ClientOptions& client, Progress& progress);
// restore's row adds --no-snapshot to --factory. Both are plain flags that ReadOptions reads for
// any command; CheckCommandOptions refuses them for rows that do not list them.
int RunRestore(const CliOptions& o, const ClientOptions& client, Progress& progress);
// 0 when the profiles agree, 1 when they differ, as diff and cmp do.
int RunDiff(const CliOptions& o, const ClientOptions& client, Progress& progress);
// The library's profile of that name, sent as live changes, never stored.
int RunTry(const CliOptions& o, const ClientOptions& client, Progress& progress);
// FileCommands.cpp: profile files and JSON, no preamp.
int RunExport(const CliOptions& o, const ClientOptions& client, Progress& progress);
// import's two operands are checked before the command is chosen to run: both must be non-empty
// and must not name one file. SameFile compares device and inode (on Windows, canonical paths
// without regard to case) when both exist, and otherwise the absolute paths.
int RunImport(const CliOptions& o, const ClientOptions& client, Progress& progress);
// LibraryCommand.cpp, SetListCommand.cpp, HistoryCommand.cpp: an action and its operands.
int RunLibraryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress);
// setlist's operands are -1, so ParseOptions checks neither their count nor whether one is empty.
// Link::None makes NeedsPreamp false for every action. --notes and --at reach it only in
// o.libraryOptions, each name followed by the last value given.
int RunSetList(const CliOptions& o, const ClientOptions& client, Progress& progress);
// history is a WhenNeeded row: NeedsPreamp needs a preamp only when its first operand is
// "restore", so "history list" runs without one. Counting and checking its operands is left to
// this function.
int RunHistoryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress);

// Whether a command sets up the link to a preamp (and starts --demo's simulator first).
enum class Link {
    // NeedsPreamp returns false for these rows (export, import and setlist). It reaches the table
    // only after its branches for library, history and diff, and then asks only whether link is
    // None.
    None,       // files and the library folder only; its help leaves out the link's options
    // NeedsPreamp returns true for these rows, apart from library: its branch by name comes first
    // and answers true only for the action "add".
    Always,     // every run (library: every action, though only add talks to the preamp)
    // NeedsPreamp decides these by command name: diff when either operand is exactly "user" or
    // "factory" (so "./user" or "library:user" needs none), and history when the first operand is
    // "restore". A new WhenNeeded row without such a branch falls through to the table and, since
    // its link is not None, counts as needing a preamp.
    WhenNeeded, // only when NeedsPreamp says its action or operands need one
};

// The table's row type. The option parsing reads only name, operands, options and link, and copies
// them into its own array while compiling, so these four must be constant expressions.
struct Command {
    // Matched whole and with case by FindCommand against the first positional argument. The first
    // row with that name wins, so a repeated name would leave the later row unreachable. A first
    // word that matches no row leaves CliOptions::command empty, and CheckCommand refuses it as an
    // unknown command.
    const char* name;
    // With 0 or more, the count must match exactly and every operand must be non-empty: "import
    // a.json" gives "import takes 2 operands, not 1", and an empty FILE for backup gives "backup:
    // a file name is empty". Options are checked before the count, so a wrong option is reported
    // first.
    int operands;        // how many it takes; -1: an action and its operands, checked by Run
    // CheckCommandOptions puts a blank before and after this string and searches it for " --NAME
    // ", so each entry carries its two dashes. dump's string becomes " --profile --format ", which
    // holds " --format ", while ports' empty string becomes two blanks and refuses it. Only
    // profile, format, factory, notes, guitar, name, no-snapshot and at are checked this way;
    // --port, --timeout, --verbose, --no-scan and --language are taken by every command.
    const char* options; // its own options, blank-separated
    // Read only by NeedsPreamp, and not at all for library, history and diff, whose branches by
    // name come first.
    Link link;
    const char* synopsis; // its line in the program's help
    // QT_TRANSLATE_NOOP only marks the text for the translators under the context CliWords and
    // yields the literal itself, so it can stand in a constexpr row. The translation has to be
    // looked up where the text is shown.
    const char* summary;  // what it does, in the program's help; a line break where it wraps
    // Also marked with QT_TRANSLATE_NOOP. The raw string keeps its line breaks as written, and its
    // first line follows the opening delimiter directly, so each text begins with its usage line.
    const char* help;     // its own --help
    // The address of the matching Run function declared above; as an address constant it keeps the
    // row a constant expression.
    Run run;
};

// In the order of the program's help. A constant: the option parsing takes what it needs
// while compiling, so that it links without the commands (its fuzz target is built from
// CliOptions.cpp and CliWords.cpp alone).
inline constexpr std::array kCommands{
    Command{
        .name = "ports",
        .operands = 0,
        .options = "",
        .link = Link::Always,
        .synopsis = "ports",
        .summary =
            QT_TRANSLATE_NOOP("CliWords", "list the serial ports in scan order, and the one a\n"
                                          "preamp answers on, with its model"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp ports [options]

Lists the serial ports that a scan tries, in scan order: first the devices
named with --port, then the USB serial ports. Tries them in turn, as the
window does, until a preamp answers. One line a port, fields separated by a
tab: the device, then "preamp" and the model text for the port a preamp
answers on, "unknown-model" and the text for a device that answers with a
model the program does not know, "no-answer" for a port tried without
success, and "not-tried" for ports after the preamp.
)"),
        .run = &RunPorts,
    },
    Command{
        .name = "info",
        .operands = 0,
        .options = "",
        .link = Link::Always,
        .synopsis = "info",
        .summary =
            QT_TRANSLATE_NOOP("CliWords", "show the preamp's model, options, active profile"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp info [options]

Finds the preamp and shows its port, model text, option bits (the codec it
carries and whether it has the extended group) and the profile it runs
(0 factory, 1 user). Reads no profile back and leaves the preamp on the
profile it runs.
)"),
        .run = &RunInfo,
    },
    Command{
        .name = "dump",
        .operands = 0,
        .options = "--profile --format",
        .link = Link::Always,
        .synopsis = "dump [--profile P] [--format F]",
        .summary = QT_TRANSLATE_NOOP("CliWords", "read the profiles back and print them"),
        .help = QT_TRANSLATE_NOOP("CliWords",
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
)"),
        .run = &RunDump,
    },
    Command{
        .name = "backup",
        .operands = 1,
        .options = "--factory",
        .link = Link::Always,
        .synopsis = "backup FILE [--factory]",
        .summary = QT_TRANSLATE_NOOP("CliWords", "save the user (or factory) profile to FILE"),
        .help = QT_TRANSLATE_NOOP("CliWords",
                                  R"(usage: harlowe-preamp backup FILE.pmprf [--factory] [options]

Reads the profiles back and saves the user profile to FILE, signed as a user
profile, exactly as the window's "Save Profile". With --factory, saves the
factory profile signed as a factory profile, as "Save Factory Profile" does,
which needs factory mode (the file wyrm.flg in
~/.config/harlowe-preamp-manager). When a reply of the preamp could not be
used or a setting stayed unread, nothing is written: the settings missing are
named and the exit status is 5.
)"),
        .run = &RunBackup,
    },
    Command{
        .name = "restore",
        .operands = 1,
        .options = "--factory --no-snapshot",
        .link = Link::Always,
        .synopsis = "restore FILE [--factory] [--no-snapshot]",
        .summary = QT_TRANSLATE_NOOP("CliWords", "load FILE into the preamp's user (or factory)\n"
                                                 "profile, then read it back to confirm it"),
        .help = QT_TRANSLATE_NOOP(
            "CliWords", R"(usage: harlowe-preamp restore FILE.pmprf [--factory] [--no-snapshot]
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
)"),
        .run = &RunRestore,
    },
    Command{
        .name = "export",
        .operands = 1,
        .options = "",
        .link = Link::None,
        .synopsis = "export FILE",
        .summary = QT_TRANSLATE_NOOP("CliWords", "print the profile file FILE as JSON"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp export FILE.pmprf

Prints the profile file FILE as JSON on standard output: every field by name,
filter types with their names, the signature with its state (unsigned, user or
factory), and the bytes the file carries without using them. import turns the
JSON back into the same 1053 bytes. A file that is no profile (shorter than
1053 bytes, or a signature that matches nothing) is refused (exit status 3).
No preamp is needed.
)"),
        .run = &RunExport,
    },
    Command{
        .name = "import",
        .operands = 2,
        .options = "",
        .link = Link::None,
        .synopsis = "import JSON OUT",
        .summary = QT_TRANSLATE_NOOP("CliWords", "write the profile file OUT from a JSON profile"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp import FILE.json OUT.pmprf

Writes the profile file OUT from a JSON profile as export writes it. Every
field must be present, once; a field that is missing, repeated, unknown or of
the wrong kind is named and nothing is written (exit status 3). A filter may
give "typeName" in place of "type". Leaving out "signature.bytes" signs the
profile as "signature.state" says: "user", "factory" or "unsigned". Reals that
a JSON number cannot carry are the texts "-0", "inf", "-inf" and "nan". OUT
must not be FILE itself. No preamp is needed.
)"),
        .run = &RunImport,
    },
    Command{
        .name = "diff",
        .operands = 2,
        .options = "",
        .link = Link::WhenNeeded,
        .synopsis = "diff A B",
        .summary = QT_TRANSLATE_NOOP("CliWords", "list the fields in which two profiles differ; A\n"
                                                 "and B are profile files, library names, or user\n"
                                                 "or factory of the preamp"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp diff A B [options]

Lists the fields in which two profiles differ, one line each with the field,
its value in A and its value in B, separated by tabs; nothing when they
agree. A and B are profile files, names of profiles in the library (a name
that is also a file is refused: write ./NAME for the file or library:NAME
for the profile), or "user" or "factory" for the profiles of the connected
preamp (./user is a file of that name, library:user a library profile). When
the preamp takes part, only the fields that its read-back fills in are
compared. As diff and cmp do, the exit status is 0 when the profiles agree and
1 when they differ.
)"),
        .run = &RunDiff,
    },
    Command{
        .name = "try",
        .operands = 1,
        .options = "",
        .link = Link::Always,
        .synopsis = "try NAME",
        .summary = QT_TRANSLATE_NOOP("CliWords", "play the library's profile NAME on the preamp:\n"
                                                 "only the fields that differ are sent, nothing\n"
                                                 "is stored"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp try NAME [options]

Plays the library's profile NAME on the preamp, as Try in the window's library
does: the preamp is read back, and only the levels, crossovers, filters and
volume centre in which NAME differs from what it plays are sent, as live
changes. Nothing is stored: the preamp plays its stored user profile again
when it is switched on. What it plays is then read back; a field it does not
play as sent is named (exit status 5). A profile of the other model keeps the
preamp's bridge+face and microphone settings, and says so on standard error.
Prints the number of changes sent.
)"),
        .run = &RunTry,
    },
    Command{
        .name = "library",
        .operands = -1,
        .options = "--factory --format --notes --guitar --name",
        .link = Link::Always,
        .synopsis = "library ACTION",
        .summary = QT_TRANSLATE_NOOP("CliWords", "the window's profile library: list, add NAME,\n"
                                                 "show NAME, export NAME FILE, import FILE,\n"
                                                 "remove NAME"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp library ACTION [options]

The profile library of harlowe-preamp-manager (the window's "Profile
Library").

  list                      the library's profiles: name, model, guitar,
                            changed, and why a file cannot be used
  add NAME [--notes TEXT] [--guitar TEXT] [--factory]
                            store the preamp's user profile (in factory mode,
                            with --factory, its factory profile) as NAME
  show NAME                 an entry's details and main values
  export NAME FILE          copy the entry's profile file, byte for byte
  import FILE [--name NAME] copy a profile file into the library (named after
                            the file unless --name is given)
  remove NAME               move the entry to the trash (or, where the trash
                            cannot take it, delete it) and say which

  --format json             list and show in JSON
Names are written with control characters escaped (\n, \t, \xHH). A NAME
that begins with "-" follows "--": library show -- -dash.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (add), 3 refused
by the library.
)"),
        .run = &RunLibraryCommand,
    },
    Command{
        .name = "setlist",
        .operands = -1,
        .options = "--format --notes --at",
        .link = Link::None,
        .synopsis = "setlist ACTION",
        .summary = QT_TRANSLATE_NOOP("CliWords", "the library's set lists: list, show NAME,\n"
                                                 "create NAME, rename NAME NEW, add NAME ENTRY,\n"
                                                 "move NAME FROM TO, remove NAME [N]"),
        .help = QT_TRANSLATE_NOOP("CliWords",
                                  R"(Usage: harlowe-preamp setlist ACTION [OPERANDS] [OPTIONS]

The library's set lists: the profiles of a gig in the order of its songs.
  list [--format json]           the set lists' names
  show NAME [--format json]      the songs, numbered from 1; a song whose profile
                                 is no longer in the library, or damaged, says so
  create NAME                    a new, empty set list
  rename NAME NEW                gives the set list another name
  add NAME ENTRY [--notes TEXT] [--at N]
                                 adds the library's profile ENTRY as a song, at
                                 place N (at the end without --at)
  move NAME FROM TO              moves the song at place FROM to place TO
  remove NAME [N]                removes song N, or without N the whole set list
Nothing of this talks to the preamp.
)"),
        .run = &RunSetList,
    },
    Command{
        .name = "history",
        .operands = -1,
        .options = "--format --no-snapshot",
        .link = Link::WhenNeeded,
        .synopsis = "history ACTION",
        .summary = QT_TRANSLATE_NOOP("CliWords", "what every store replaced: list, show N,\n"
                                                 "restore N, name N NAME"),
        .help = QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp history ACTION [options]

Before every store into the preamp (the window's Apply, Load Profile, Load
Factory Profile, Keep, Put Back, and restore here), what the preamp held in
that profile is kept in the library's history: a profile file with when it
was taken, the model, the user or factory profile, and what replaced it.
N counts from 1, the newest.

  list                      the snapshots, newest first: number, time, model,
                            profile, what replaced it
  show N                    a snapshot's details and main values
  restore N [--no-snapshot] store snapshot N back into the preamp's profile it
                            came from (itself preceded by a snapshot), then
                            read it back to confirm it
  name N NAME               make snapshot N an ordinary library profile NAME

  --format json             list and show in JSON
The history keeps the newest 200 snapshots, and every snapshot of the last
90 days. A snapshot that holds the same bytes as the one before is not
written twice.
Exit status: 0 done, 1 wrong command line, 2 no preamp found (restore), 3
refused by the library or the history, 4 and 5 as for restore.
)"),
        .run = &RunHistoryCommand,
    },
};

} // namespace hpm::cli
