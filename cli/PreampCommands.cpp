// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The commands that talk to a preamp: ports, info, dump, backup, restore, diff.
#include "cli/CliError.h"
#include "cli/CliWords.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/HistoryCommand.h"
#include "cli/LibraryCommand.h"
#include "cli/ProfileFiles.h"
#include "cli/ReadBackAudit.h"
#include "common/Errors.h"
#include "library/ProfileCompare.h"
#include "profile/ProfileDiff.h"
#include "profile/ProfileJson.h"
#include "profile/ProfileText.h"
#include "session/PreampSession.h"
#include "session/ReadBack.h"
#include "settings/ProfileFile.h"
#include "settings/ProfileSettings.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <functional>
#include <optional>

namespace hpm::cli {

namespace {

std::string Trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The window's factory-mode marker, in the window's own configuration folder.
QString FactoryMarker() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("harlowe-preamp-manager/wyrm.flg"));
}

// A preamp found and both of its profiles read back.
void ReadPreamp(PreampClient& client) {
    client.identify();
    client.readBack();
}

// Why the read-back of these profiles cannot be trusted, or nothing: a reply that was
// skipped (a value out of range, a bad number) or a field that no reply filled in.
std::string Incomplete(PreampClient& client, const std::vector<int>& profiles) {
    std::string why;
    for (const int p : profiles) {
        const std::vector<std::string> unread =
            client.audit().unread(p, client.session().preampOptions);
        const int skipped = client.audit().skipped(p);
        if (unread.empty() && skipped == 0) continue;
        // %1: the fields unread, %n: the replies skipped.
        const QString text =
            p == 0 ? (skipped == 1 ? CliWords::tr("the factory profile was not read back whole: "
                                                  "%1 unread, %n reply out of range skipped",
                                                  nullptr, skipped)
                                   : CliWords::tr("the factory profile was not read back whole: "
                                                  "%1 unread, %n replies out of range skipped",
                                                  nullptr, skipped))
                   : (skipped == 1 ? CliWords::tr("the user profile was not read back whole: %1 "
                                                  "unread, %n reply out of range skipped",
                                                  nullptr, skipped)
                                   : CliWords::tr("the user profile was not read back whole: %1 "
                                                  "unread, %n replies out of range skipped",
                                                  nullptr, skipped));
        why += std::string(why.empty() ? "" : "; ") + Fill(text, {FieldList(unread)});
    }
    return why;
}

const PreampSettings& Profile(PreampClient& client, int index) {
    return client.session().profiles[static_cast<size_t>(index)]->settings();
}

} // namespace

int RunPorts(const CliOptions&, const ClientOptions& options, Progress& progress) {
    PreampClient client(options, progress);
    const std::vector<PortReport> reports = client.scanRound();
    bool found = false;
    for (const PortReport& r : reports) {
        std::string line = Shown(r.path) + "\t";
        switch (r.outcome) {
        case PortReport::Outcome::Answered:
            line += (r.accepted ? "preamp\t" : "unknown-model\t") + Trimmed(r.idText);
            found = found || r.accepted;
            break;
        case PortReport::Outcome::NoAnswer:
            line += "no-answer";
            break;
        case PortReport::Outcome::NotTried:
            line += "not-tried";
            break;
        }
        Print(line + "\n");
    }
    if (!found) throw CliError(ExitStatus::NoPreamp, client.noPreampReason());
    return 0;
}

int RunInfo(const CliOptions&, const ClientOptions& options, Progress& progress) {
    PreampClient client(options, progress);
    client.identify();
    const PreampSession& s = client.session();
    const uint8_t bits = s.preampOptions;
    std::string meaning = (bits & kOptionAdau1372) ? "ADAU1372 codec" : "TLV320AIC3254 codec";
    if (bits & kOptionExtended) meaning += ", extended group";
    const uint8_t p = client.foundProfile();
    Print("port: " + Shown(client.devicePath()) + "\n" + "model: " + Trimmed(s.preampIdText) +
          "\n" + "options: " + std::to_string(bits) + " (" + meaning + ")\n" +
          "active profile: " + std::to_string(p) +
          (p == 0   ? " (factory)"
           : p == 1 ? " (user)"
                    : "") +
          "\n");
    return 0;
}

int RunDump(const CliOptions& o, const ClientOptions& options, Progress& progress) {
    PreampClient client(options, progress);
    ReadPreamp(client);
    const uint8_t bits = client.session().preampOptions;
    std::vector<std::pair<const char*, int>> chosen;
    if (o.profile != "user") chosen.emplace_back("factory", 0);
    if (o.profile != "factory") chosen.emplace_back("user", 1);
    std::vector<int> indexes;
    for (const auto& [name, index] : chosen)
        indexes.push_back(index);

    if (o.format == "json") {
        if (chosen.size() == 1) {
            Print(ProfileToJson(Profile(client, chosen[0].second)));
        } else {
            JsonNode both;
            for (const auto& [name, index] : chosen) {
                both.children.push_back(ProfileJsonTree(Profile(client, index)));
                both.children.back().key = name;
            }
            Print(WriteJson(both));
        }
    } else {
        for (const auto& [name, index] : chosen) {
            if (chosen.size() > 1) Print(std::string("# ") + name + " profile\n");
            Print(ProfileSetLines(Profile(client, index), bits));
        }
    }
    // What was printed is what the preamp gave; say when that was not all of it.
    if (const std::string why = Incomplete(client, indexes); !why.empty())
        throw CliError(ExitStatus::Unconfirmed, why);
    return 0;
}

int RunBackup(const CliOptions& o, const ClientOptions& options, Progress& progress) {
    const QString path = o.operands[0];
    // The window offers "Save Factory Profile" in factory mode only.
    const bool factoryMode = QFileInfo::exists(FactoryMarker());
    if (o.factory && !factoryMode)
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("factory profiles are saved in factory mode only, "
                                         "and there is no %1"),
                            {Shown(FactoryMarker())}));
    CheckWritable(path);
    PreampClient client(options, progress);
    ReadPreamp(client);
    // A backup is a promise that every value came from the preamp.
    if (const std::string why = Incomplete(client, {o.factory ? 0 : 1}); !why.empty())
        throw CliError(ExitStatus::Unconfirmed,
                       Fill(CliWords::tr("%1; nothing was written"), {why}));
    client.session().factoryMode = factoryMode;
    try {
        client.session().profiles[o.factory ? 0 : 1]->saveAs(path, o.factory);
    } catch (const FileError& e) {
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot write %1: %2"),
                            {Shown(path),
                             Fill(QCoreApplication::translate("FileError", e.reason().c_str()))}));
    }
    return 0;
}

int RunRestore(const CliOptions& o, const ClientOptions& options, Progress& progress) {
    const QString path = o.operands[0];
    // The file is read once; every check the load makes is made before the preamp is even
    // looked for: a refused file sends nothing at all, not even the read-back that
    // switches profiles.
    std::string bytes;
    try {
        bytes = ProfileSettings::readFile(path);
    } catch (const FileError& e) {
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot read %1: %2"),
                            {Shown(path),
                             Fill(QCoreApplication::translate("FileError", e.reason().c_str()))}));
    }
    if (const std::string refusal = ProfileSettings::refusal(bytes, o.factory); !refusal.empty())
        throw CliError(
            ExitStatus::FileRefused,
            Fill(CliWords::tr("cannot load %1: %2"),
                 {Shown(path), Fill(QCoreApplication::translate("ProfileOps", refusal.c_str()))}));
    PreampClient client(options, progress);
    PrintWhereSnapshotsGo(client);
    ReadPreamp(client);
    client.restore(bytes, path, o.factory);
    return 0;
}

int RunTry(const CliOptions& o, const ClientOptions& options, Progress& progress) {
    const QString name = o.operands[0];
    // The entry first: a name that is not in the library costs no read-back.
    const std::optional<PreampSettings> entry = LibraryProfile(name);
    if (!entry)
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("the library has no profile named \"%1\""), {Shown(name)}));
    PreampClient client(options, progress);
    ReadPreamp(client);
    const int model = client.session().modelImage;
    if (OtherModel(entry->model, model))
        Warn(Fill(CliWords::tr("\"%1\" is a profile for the %2 model; this preamp is %3: its "
                               "bridge+face and microphone settings stay as the preamp has them"),
                  {Shown(name), ModelName(entry->model).toStdString(),
                   ModelName(model).toStdString()}));
    // As Try in the library window: from what the preamp plays (the read-back's user
    // profile) to the entry as loading it here would take it.
    const int sent = client.tryProfile(AsLoadedOn(*entry, Profile(client, 1), model));
    // English has no plural form of its own here: each count has its source text.
    Print(Fill(sent == 1 ? CliWords::tr("%n change sent; nothing stored: the preamp plays its "
                                        "stored user profile again when it is switched on",
                                        nullptr, sent)
                         : CliWords::tr("%n changes sent; nothing stored: the preamp plays its "
                                        "stored user profile again when it is switched on",
                                        nullptr, sent)) +
          "\n");
    return 0;
}

namespace {

// An operand of diff that names no profile of the preamp ("user", "factory"): the file or
// library entry it names, read before any port is opened. Empty for the preamp's own.
std::optional<PreampSettings> DiffOperandProfile(const QString& x) {
    if (x == QLatin1String("user") || x == QLatin1String("factory")) return std::nullopt;
    // "library:NAME" is the library's alone (an entry named "user" included); a bare
    // name may be a file or a library entry, and when it is both, neither is guessed.
    static const QLatin1String kLibrary("library:");
    if (x.startsWith(kLibrary)) {
        std::optional<PreampSettings> entry = LibraryProfile(x.mid(kLibrary.size()));
        if (!entry)
            throw CliError(ExitStatus::FileRefused,
                           Fill(CliWords::tr("the library has no profile named \"%1\""),
                                {Shown(x.mid(kLibrary.size()))}));
        return entry;
    }
    const bool isFile = QFileInfo::exists(x) || QFileInfo(x).isSymLink();
    std::optional<PreampSettings> entry = LibraryProfile(x);
    if (entry && isFile)
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("%1 is both a file and a library profile: write "
                                         "./%1 for the file or library:%1 for the profile"),
                            {Shown(x)}));
    if (!entry && !isFile)
        throw CliError(ExitStatus::FileRefused,
                       Fill(CliWords::tr("cannot read %1: no such file, and the library has "
                                         "no profile of that name"),
                            {Shown(x)}));
    if (entry) return entry;
    return ReadProfileFile(x);
}

// The preamp's profile (0 factory, 1 user) an operand of diff names.
int DiffOperandNumber(const QString& x) {
    return x == QLatin1String("factory") ? 0 : 1;
}

// Which fields a comparison with the preamp's profiles counts: those its read-back fills,
// less the channels its reply did not carry, which hold no value of the preamp's.
std::function<bool(std::string_view)> ReadBackFields(PreampClient& client,
                                                     const std::vector<int>& read) {
    const uint8_t bits = client.session().preampOptions;
    std::vector<std::string> untold;
    for (int profile : read) {
        const auto more = client.audit().untold(profile, bits);
        untold.insert(untold.end(), more.begin(), more.end());
    }
    return [bits, untold](std::string_view field) {
        return ReadBackField(field, bits) &&
               std::find(untold.begin(), untold.end(), field) == untold.end();
    };
}

} // namespace

int RunDiff(const CliOptions& o, const ClientOptions& options, Progress& progress) {
    // Files are read first: a missing one costs no read-back.
    std::optional<PreampSettings> files[2];
    std::vector<int> read; // the preamp's profiles compared, in the operands' order
    for (int i = 0; i < 2; ++i) {
        files[i] = DiffOperandProfile(o.operands[i]);
        if (!files[i]) read.push_back(DiffOperandNumber(o.operands[i]));
    }
    std::optional<PreampClient> client;
    if (!read.empty()) {
        client.emplace(options, progress);
        ReadPreamp(*client);
    }
    auto profile = [&](int i) -> const PreampSettings& {
        if (files[i]) return *files[i];
        return Profile(*client, DiffOperandNumber(o.operands[i]));
    };
    std::function<bool(std::string_view)> compared;
    if (client) compared = ReadBackFields(*client, read);
    const std::vector<FieldDifference> differences = DiffProfiles(profile(0), profile(1), compared);
    for (const FieldDifference& d : differences)
        Print(d.field + "\t" + d.a + "\t" + d.b + "\n");
    // A profile of the preamp that was not read back whole compares values it never gave.
    if (client) {
        if (const std::string why = Incomplete(*client, read); !why.empty())
            throw CliError(ExitStatus::Unconfirmed, why);
    }
    return differences.empty() ? 0 : 1;
}

} // namespace hpm::cli
