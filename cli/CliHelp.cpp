// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The help texts. The manual page harlowe-preamp.1 says the same at more length.
#include "cli/CliOptions.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"

#include <string_view>

namespace hpm::cli {

namespace {

// The program's help: this, a line or more for each command of kCommands, then kAfter.
const char* const kBefore =
    QT_TRANSLATE_NOOP("CliWords", R"(usage: harlowe-preamp [options] COMMAND [ARGS]

Backs up, restores, inspects and compares the profiles of a Harlowe preamp from
a terminal, with the link, settings model and profile files of
harlowe-preamp-manager.

Commands:
)");

const char* const kAfter = QT_TRANSLATE_NOOP("CliWords", R"(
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

// Where a command's summary starts, in the program's help: after its synopsis, or below a
// synopsis too long for that.
constexpr std::string_view::size_type kSummaryColumn = 28;

std::string Said(const char* text) {
    return Fill(CliWords::tr(text));
}

// "  dump [--profile P] [--format F]" and its summary in the column, one line of it a line.
std::string CommandLines(const Command& c) {
    std::string out = std::string("  ") + c.synopsis;
    out += out.size() < kSummaryColumn ? std::string(kSummaryColumn - out.size(), ' ')
                                       : "\n" + std::string(kSummaryColumn, ' ');
    for (const char ch : Said(c.summary)) {
        out += ch;
        if (ch == '\n') out += std::string(kSummaryColumn, ' ');
    }
    return out + "\n";
}

} // namespace

std::string HelpText(const std::string& command) {
    for (const Command& c : kCommands)
        if (command == c.name)
            return Said(c.help) + (c.link != Link::None ? Said(kPreampOptions) : "");
    std::string text = Said(kBefore);
    for (const Command& c : kCommands)
        text += CommandLines(c);
    return text + Said(kAfter);
}

} // namespace hpm::cli
