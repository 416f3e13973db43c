// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// harlowe-preamp history list|show N|restore N|name N NAME: what every store replaced.
#include "cli/HistoryCommand.h"

#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/ProfileFiles.h"
#include "library/ProfileCompare.h"
#include "library/ProfileLibrary.h"
#include "library/StoreHistory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace hpm::cli {

namespace {

// Every wrong history command line ends here with ExitStatus::Usage and a pointer to the history
// help. Being [[noreturn]], it can close a branch with no value after it.
[[noreturn]] void Usage(const std::string& problem) {
    throw CliError(ExitStatus::Usage,
                   Fill(CliWords::tr("%1 (see harlowe-preamp history --help)"), {problem}));
}

// Converts through the local 8-bit encoding, the byte form in which Print writes to the terminal.
std::string Text(const QString& s) {
    return s.toLocal8Bit().toStdString();
}

// The library's sentence in the command line's style: lower case, no closing stop.
std::string CliSentence(const QString& text) {
    // The first letter is lowered only when the second is lower case, so a leading acronym is
    // kept. For example, "Cannot read." becomes "cannot read", while "USB port gone." becomes "USB
    // port gone".
    QString t = text;
    if (t.size() > 1 && t[0].isUpper() && t[1].isLower()) t[0] = t[0].toLower();
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return OneLine(Text(t));
}

// The return type is whatever f returns, so a lambda returning the snapshot list passes it
// straight through. Any LibraryError becomes CliError(FileRefused) carrying the library's text.
template <typename F> auto Refused(F&& f) {
    try {
        return f();
    } catch (const LibraryError& e) {
        throw CliError(ExitStatus::FileRefused, CliSentence(e.text()));
    }
}

// An empty libraryFolder in the client options stands for the library's default folder.
// PreampClient makes the same choice for its StoreGuard, so history and snapshots look in one
// place.
QString Folder(const ClientOptions& client) {
    return client.libraryFolder.isEmpty() ? ProfileLibrary::defaultFolder() : client.libraryFolder;
}

// The snapshot N (1 the newest).
Snapshot Nth(const std::vector<Snapshot>& all, const QString& given) {
    // Text that is not a whole number, or a number below 1, is a usage error. A number past the
    // end is a refusal, because the command line was right but the history is shorter. With 3
    // snapshots, "0" gives Usage and "4" gives FileRefused.
    bool ok = false;
    const int n = given.toInt(&ok);
    if (!ok || n < 1)
        Usage(Fill(CliWords::tr("history: N is a number from 1 (the newest), not \"%1\""),
                   {Text(given)}));
    // The sentence is chosen by the count: 1 takes the singular, any other count the plural,
    // including 0 for an empty history.
    if (n > static_cast<int>(all.size()))
        throw CliError(ExitStatus::FileRefused,
                       Fill(all.size() == 1
                                ? CliWords::tr("the history holds %n snapshot, no number %1",
                                               nullptr, int(all.size()))
                                : CliWords::tr("the history holds %n snapshots, no number %1",
                                               nullptr, int(all.size())),
                            {std::to_string(n)}));
    // Number 1 is index 0, the newest, matching the numbers that history list prints.
    const Snapshot& s = all[size_t(n - 1)];
    return s;
}

// "taken" is written in UTC, unlike the local time of the text output. "problem" appears only for
// an unusable snapshot, and "values" only when asked for and the snapshot is usable.
QJsonObject SnapshotJson(int n, const Snapshot& s, bool withValues) {
    QJsonObject o;
    o[QStringLiteral("number")] = n;
    o[QStringLiteral("taken")] = s.taken.toUTC().toString(Qt::ISODate);
    o[QStringLiteral("model")] = s.model;
    o[QStringLiteral("profile")] = QLatin1String(s.profileKey());
    o[QStringLiteral("replacedBy")] = QLatin1String(StoreCause::key(s.cause.kind));
    o[QStringLiteral("detail")] = s.cause.detail;
    o[QStringLiteral("replacedByText")] = s.cause.text();
    o[QStringLiteral("file")] = s.profilePath;
    if (!s.usable) o[QStringLiteral("problem")] = s.problem;
    if (withValues && s.usable) {
        QJsonObject values;
        for (const auto& [field, value] : MainValues(s.settings))
            values[field] = value;
        o[QStringLiteral("values")] = values;
    }
    return o;
}

void PrintJson(const QJsonDocument& doc) {
    Print(doc.toJson(QJsonDocument::Indented).toStdString());
}

// history list: newest first, numbered from 1.
void PrintSnapshots(const std::vector<Snapshot>& all, bool json) {
    // The JSON list carries no values. Each object is numbered exactly as the text line would be.
    if (json) {
        QJsonArray list;
        for (size_t i = 0; i < all.size(); ++i)
            list.append(SnapshotJson(static_cast<int>(i + 1), all[i], false));
        return PrintJson(QJsonDocument(list));
    }
    // Each line has number, local time, model name, profile key and cause, separated by tabs. An
    // unusable snapshot gets its problem as a sixth column.
    for (size_t i = 0; i < all.size(); ++i) {
        const Snapshot& s = all[i];
        Print(std::to_string(i + 1) + "\t" + Text(s.taken.toLocalTime().toString(Qt::ISODate)) +
              "\t" + Text(ModelName(s.model)) + "\t" + s.profileKey() + "\t" +
              Shown(s.cause.text()) + (s.usable ? "" : "\t" + Shown(s.problem)) + "\n");
    }
}

// history show N.
void PrintSnapshot(int number, const Snapshot& s, bool json) {
    if (json) return PrintJson(QJsonDocument(SnapshotJson(number, s, true)));
    std::string text = "taken\t" + Text(s.taken.toLocalTime().toString(Qt::ISODate)) + "\nmodel\t" +
                       Text(ModelName(s.model)) + "\nprofile\t" + s.profileKey() +
                       "\nreplaced by\t" + Shown(s.cause.text()) + "\nfile\t" +
                       Shown(s.profilePath) + "\n";
    if (!s.usable) text += "problem\t" + Shown(s.problem) + "\n";
    // An unusable snapshot shows its problem line and no values.
    for (const auto& [field, value] : MainValues(s.settings))
        if (s.usable) text += Text(field) + "\t" + Text(value) + "\n";
    Print(text);
}

} // namespace

int RunHistoryCommand(const CliOptions& o, const ClientOptions& client, Progress& progress) {
    // Everything about the command line is checked before the history folder is read. For example,
    // "history show" with no N fails with "history show takes 1 operand, not 0".
    if (o.operands.isEmpty()) Usage("history needs an action: list, show, restore or name");
    const QString action = o.operands[0];
    const QStringList operands = o.operands.mid(1);
    // Each action with its exact number of operands. want stays -1 for an action not in the table.
    const struct {
        const char* action;
        qsizetype operands;
    } shapes[] = {{"list", 0}, {"show", 1}, {"restore", 1}, {"name", 2}};
    qsizetype want = -1;
    for (const auto& s : shapes)
        if (action == QLatin1String(s.action)) want = s.operands;
    if (want < 0) Usage("unknown history action " + Text(action));
    if (operands.size() != want)
        Usage("history " + Text(action) + " takes " + std::to_string(want) +
              (want == 1 ? " operand" : " operands") + ", not " + std::to_string(operands.size()));
    if (o.format == "json" && action != QLatin1String("list") && action != QLatin1String("show"))
        Usage("--format is an option of history list and show");
    // client.snapshots is false only with --no-snapshot, which matters only to the store a restore
    // makes.
    if (!client.snapshots && action != QLatin1String("restore"))
        Usage("--no-snapshot is an option of history restore");

    StoreHistory history(Folder(client));
    // The history is read once; all actions work on this list.
    const std::vector<Snapshot> all = Refused([&] { return history.snapshots(); });
    const bool json = o.format == "json";
    if (action == QLatin1String("list")) {
        PrintSnapshots(all, json);
    } else if (action == QLatin1String("show")) {
        // The number printed is the same text that Nth checks. Nth throws before anything is
        // printed when it is not a number from 1 to the count.
        PrintSnapshot(operands[0].toInt(), Nth(all, operands[0]), json);
    } else if (action == QLatin1String("name")) {
        const Snapshot s = Nth(all, operands[0]);
        ProfileLibrary library(Folder(client));
        // Prints the name the library gave the new entry.
        const LibraryEntry e = Refused([&] { return history.name(s, operands[1], library); });
        Print(Shown(e.name) + "\n");
    } else { // restore
        const Snapshot s = Nth(all, operands[0]);
        // An unusable snapshot is refused before any link to a preamp is opened.
        if (!s.usable)
            throw CliError(ExitStatus::FileRefused,
                           Fill(CliWords::tr("snapshot %1 cannot be restored: %2"),
                                {Text(operands[0]), CliSentence(s.problem)}));
        // The order matters. The snapshot notice is connected before any store, identify finds the
        // preamp, and readBack reads its profiles before restore writes the snapshot's bytes.
        // profile 0 marks the factory profile, and the cause records the snapshot's time.
        PreampClient preamp(client, progress);
        PrintWhereSnapshotsGo(preamp);
        preamp.identify();
        preamp.readBack();
        preamp.restore(s.bytes.toStdString(), s.profilePath, s.profile == 0,
                       StoreCause{StoreCause::Kind::PutBack, SnapshotTimeText(s.taken)});
    }
    return 0;
}

// With snapshots off, one line says so and nothing is connected. Otherwise each snapshotTaken
// prints where the replaced profile went. The client is the connection's context, so the printing
// ends with it.
void PrintWhereSnapshotsGo(PreampClient& client) {
    StoreGuard& guard = client.storeGuard();
    if (!guard.snapshots()) {
        Print(Fill(CliWords::tr("no snapshot: what the preamp held is not kept (--no-snapshot)")) +
              "\n");
        return;
    }
    QObject::connect(&guard, &StoreGuard::snapshotTaken, &client,
                     [](const Snapshot& before, const StoreCause&) {
                         Print(Fill(before.profile == 0
                                        ? CliWords::tr("what the preamp held in its factory "
                                                       "profile is kept in %1")
                                        : CliWords::tr("what the preamp held in its user profile "
                                                       "is kept in %1"),
                                    {Shown(before.profilePath)}) +
                               "\n");
                     });
}

} // namespace hpm::cli
