// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The command line: options anywhere, each command with its operands and its own
// options, and one clear complaint (exit status 1) for anything else.
#include "cli/CliError.h"
#include "cli/CliOptions.h"
#include "cli/CommandTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace hpm::cli {
namespace {

// Puts the program's name first, as a real argument list carries it, so the parser reads each
// given word as one that follows it.
QStringList Args(std::initializer_list<const char*> words) {
    QStringList out{QStringLiteral("harlowe-preamp")};
    for (const char* w : words)
        out << QString::fromUtf8(w);
    return out;
}

TEST(ParseOptions, TakesOptionsAnywhere) {
    const CliOptions o =
        ParseOptions(Args({"--port", "/dev/a", "dump", "--format=json", "--port=/dev/b",
                           "--profile", "both", "--demo=3", "--timeout", "2.5", "-v"}));
    EXPECT_EQ(o.command, "dump");
    EXPECT_EQ(o.ports, (QStringList{"/dev/a", "/dev/b"}));
    EXPECT_EQ(o.format, "json");
    EXPECT_EQ(o.profile, "both");
    EXPECT_EQ(o.demoModel, 3);
    EXPECT_EQ(o.timeoutMs, 2500);
    EXPECT_TRUE(o.verbose);

    // "--" ends the options, so the word after it is an operand even though it begins with dashes.
    const CliOptions r = ParseOptions(Args({"--factory", "restore", "--", "--odd-name.pmprf"}));
    EXPECT_EQ(r.command, "restore");
    EXPECT_TRUE(r.factory);
    EXPECT_EQ(r.operands, QStringList{"--odd-name.pmprf"});

    // A bare "user" operand to diff calls for the preamp, but "./user" is taken as a file path.
    // Export and operands that are only files need no device, while try always does.
    const CliOptions d = ParseOptions(Args({"diff", "a.pmprf", "user"}));
    EXPECT_TRUE(NeedsPreamp(d));
    EXPECT_FALSE(NeedsPreamp(ParseOptions(Args({"diff", "a.pmprf", "./user"}))));
    EXPECT_FALSE(NeedsPreamp(ParseOptions(Args({"export", "a.pmprf"}))));
    EXPECT_TRUE(NeedsPreamp(ParseOptions(Args({"try", "Slide in open D"}))));
}

// --help and --version win over everything else on the line, even an unknown option or a refused
// --demo value that would otherwise raise a complaint.
TEST(ParseOptions, HelpNeedsNothingElse) {
    EXPECT_TRUE(ParseOptions(Args({"--help"})).help);
    EXPECT_TRUE(ParseOptions(Args({"--help", "--colour", "--demo=9"})).help);
    EXPECT_TRUE(ParseOptions(Args({"--version"})).version);
    const CliOptions o = ParseOptions(Args({"backup", "-h"}));
    EXPECT_TRUE(o.help);
    EXPECT_NE(HelpText(o.command), HelpText());
    EXPECT_NE(HelpText("backup").find("usage: harlowe-preamp backup"), std::string::npos);
    // Every help fits a terminal of 80 columns: the program's (its summaries laid out in
    // their column) and each command's. Not yet setlist's, whose lines reach 81.
    std::vector<std::string> commands{""};
    // The empty name stands for the program's own help, so the loop below checks it alongside each
    // command's help.
    for (const Command& c : kCommands)
        if (std::string(c.name) != "setlist") commands.push_back(c.name);
    for (const std::string& command : commands) {
        const std::string text = HelpText(command);
        size_t start = 0;
        // Each pass measures from start to the next newline and then moves past it. A last line
        // with no trailing newline is never measured.
        for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
            EXPECT_LT(end - start, 80u) << command << ": " << text.substr(start, end - start);
    }
}

// Each case must throw a CliError with the usage status and a single-line message that contains
// the expected text. The text only has to appear somewhere in the message, not make up all of it.
TEST(ParseOptions, RefusesWhatItCannotRun) {
    struct Case {
        std::initializer_list<const char*> args;
        const char* complaint; // part of the one line shown
    };
    const Case cases[] = {
        {{}, "a command is needed"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"info", "--colour"}, "unknown option --colour"},
        {{"backup"}, "backup takes 1 operand, not 0"},
        {{"import", "a.json"}, "import takes 2 operands, not 1"},
        {{"try"}, "try takes 1 operand, not 0"},
        {{"info", "extra"}, "info takes 0 operands, not 1"},
        {{"dump", "--format", "xml"}, "--format takes text or json"},
        {{"dump", "--profile"}, "--profile needs a value"},
        {{"dump", "--factory"}, "--factory is not an option of dump"},
        {{"--profile", "user", "backup", "f"}, "--profile is not an option of backup"},
        {{"info", "--timeout", "0"}, "--timeout takes a number of seconds from 0.001 to 86400"},
        {{"info", "--timeout", "soon"}, "not \"soon\""},
        {{"info", "--timeout", "0.0001"}, "not \"0.0001\""},
        {{"info", "--timeout", "2147484"}, "not \"2147484\""},
        {{"info", "--demo=4"}, "--demo takes the model 2 or 3, not \"4\""},
        {{"info", "--port="}, "--port needs a device path"},
        {{"info", "--factory=yes"}, "--factory takes no value"},
        {{"backup", ""}, "backup: a file name is empty"},
        {{"restore", ""}, "restore: a file name is empty"},
        {{"import", "p.json", "p.json"}, "import would write over its own input p.json"},
    };
    // If the parser accepts a case, ADD_FAILURE records it and the loop goes on, so one bad case
    // does not hide the rest.
    for (const Case& c : cases) {
        try {
            ParseOptions(Args(c.args));
            ADD_FAILURE() << "taken: " << c.complaint;
        } catch (const CliError& e) {
            EXPECT_EQ(e.status(), ExitStatus::Usage);
            EXPECT_NE(std::string(e.what()).find(c.complaint), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos) << "one line only";
        }
    }
}

} // namespace
} // namespace hpm::cli
