// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// After an Apply, asks the preamp for the values of the group just stored and compares its
// answers, number by number, with what was applied. The answers go into a scratch record
// of the check's own, never into a profile.
#include "session/PreampSession.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace hpm {

class ProfileSettings;

// How the verdict names a field (its request key, "level 4h") and writes one of its
// numbers: in the player's words, as the dialog shows them. Unset parts keep the key and
// the number as they are.
struct FieldWords {
    std::function<QString(const std::string& key)> name;
    std::function<QString(const std::string& key, const std::string& number)> value;
};

class ApplyCheck : public QObject {
    Q_OBJECT
public:
    using GroupOf = std::function<std::string(const ProfileSettings&)>;
    // applied: the group text that Apply sent; requests: the "get" lines of its fields;
    // groupOf: writes a record's group as text. With checkSave, the preamp's answer to
    // the "saveall" that Apply queued before this check counts as well.
    ApplyCheck(PreampSession& session, std::string applied, std::vector<std::string> requests,
               GroupOf groupOf, int timeoutMs = 5000, QObject* parent = nullptr,
               FieldWords words = {}, bool checkSave = false);
    ~ApplyCheck() override;

    // Sends the requests. The result comes once through finished(). With a check of an
    // earlier Apply whose requests are still on their way (the same requests), this one
    // listens only once all of those have gone out, so it never takes their answers.
    void start(ApplyCheck* previous = nullptr);

    static const char* const kStored;
    static const char* const kNotStored;

    // True for an answer that refuses a command: "?", or one that starts with "err" or
    // "fail", or says "refused" or "denied" (case aside).
    static bool isRefusal(const std::string& answer);

signals:
    // Every request has been written to the preamp.
    void allWritten();
    // "Stored in the preamp", or what differs, or why the values are not confirmed.
    void finished(const QString& verdict, bool stored);

private:
    void lineWritten(const std::string& line);
    void lineReceived(const std::string& line);
    void stopListening();
    void conclude();
    void listen();
    void give(const QString& verdict, bool stored);

    QString nameOf(const std::string& key) const;

    PreampSession& session_;
    const std::string applied_;
    const GroupOf groupOf_;
    const FieldWords words_;
    // The save: 0 not asked about, 1 awaited, 2 written, 3 taken, 4 refused.
    int save_ = 0;
    std::string saveAnswer_;
    // Request key ("level 4l") by state: written, then answered.
    std::map<std::string, int> state_; // 0 queued, 1 written, 2 answered, 3 refused
    std::vector<std::string> keys_;
    std::string lastWritten_;
    std::string answers_; // the preamp's answers, as settings lines
    QTimer deadline_;
    bool done_ = false;
    bool listening_ = false;
    bool allWritten_ = false;
};

// What differs between two group texts, field by field: "level 4l: applied -52.5, preamp
// -40", or in the words given: "Volume Minimum: applied -52.5dB, the preamp holds -40dB".
// Empty when every number is the same.
QString GroupDifferences(const std::string& applied, const std::string& answered,
                         const FieldWords& words = {});

} // namespace hpm
