// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Reading a profile back from JSON: the same walk as the writer, taking each field from
// the document and naming the field in every complaint.
#include "common/Scramble.h"
#include "profile/ProfileJson.h"
#include "settings/ProfileFields.h"
#include "settings/ProfileFile.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>

#include <bit>
#include <cmath>
#include <optional>
#include <set>
#include <vector>

namespace hpm::cli {

namespace {

// The complaints in the reader's language. Field names, JSON words and the names of
// filter types stay as the file must have them.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(ProfileJsonReader)
};

std::string Said(const QString& words) {
    return words.toStdString();
}

QString Latin1(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}

std::optional<double> SpecialReal(const QString& s) {
    if (s == QLatin1String("-0")) return -0.0;
    if (s == QLatin1String("inf")) return HUGE_VAL;
    if (s == QLatin1String("-inf")) return -HUGE_VAL;
    if (s == QLatin1String("nan")) return std::bit_cast<double>(kQuietNaNBits);
    if (s.size() == 22 && s.startsWith(QLatin1String("nan:0x"))) {
        bool ok = false;
        const uint64_t bits = s.mid(6).toULongLong(&ok, 16);
        const double v = std::bit_cast<double>(bits);
        if (ok && std::isnan(v)) return v;
    }
    return std::nullopt;
}

int HexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') return u - '0';
    if (u >= 'a' && u <= 'f') return u - 'a' + 10;
    if (u >= 'A' && u <= 'F') return u - 'A' + 10;
    return -1;
}

std::optional<std::vector<uint8_t>> HexBytes(const QString& s) {
    if (s.size() % 2 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const int hi = HexDigit(s[i]), lo = HexDigit(s[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return out;
}

class TreeReader final : public FieldVisitor {
public:
    explicit TreeReader(QJsonValue root) : root_(std::move(root)) {}

    // Set when the signature is to be computed once every value is known.
    std::optional<std::string> signAs;

    void beginObject(std::string_view key) override {
        QJsonValue v = take(key);
        if (!v.isObject()) fail(Said(Words::tr("an object {...} is needed")));
        stack_.push_back({std::move(v), path_, 0, {}});
    }
    void endObject() override {
        const Frame& f = stack_.back();
        for (const QString& k : f.value.toObject().keys())
            if (!f.seen.count(k.toStdString()))
                throw JsonFieldError(Join(f.path, k.toStdString()), Said(Words::tr("no such field")));
        pop();
    }
    void beginArray(std::string_view key) override {
        QJsonValue v = take(key);
        if (!v.isArray()) fail(Said(Words::tr("a list [...] is needed")));
        stack_.push_back({std::move(v), path_, 0, {}});
    }
    void endArray() override {
        const Frame& f = stack_.back();
        if (f.value.toArray().size() != f.next)
            throw JsonFieldError(f.path, Said(Words::tr("a list of %1 entries is needed, not %2")
                                                  .arg(f.next)
                                                  .arg(f.value.toArray().size())));
        pop();
    }

    void real(std::string_view key, double& v) override { v = realValue(take(key)); }
    void byte(std::string_view key, uint8_t& v) override {
        v = static_cast<uint8_t>(whole(take(key), 255));
    }
    void nibble(std::string_view key, uint8_t& flags, int shift) override {
        const int n = whole(take(key), 15);
        flags = static_cast<uint8_t>((flags & ~(0x0F << shift)) | (n << shift));
    }
    void hex(std::string_view key, std::span<uint8_t> bytes) override {
        const QJsonValue v = take(key);
        const auto got = HexBytes(v.toString());
        if (!v.isString() || !got || got->size() != bytes.size())
            fail(Said(Words::tr("a text of %1 hex digits is needed").arg(bytes.size() * 2)));
        std::copy(got->begin(), got->end(), bytes.begin());
    }
    void text(std::string_view key, std::string& s) override;
    void filterType(std::string_view key, uint8_t& type) override;
    void signature(std::string_view key, std::string& bytes) override;

private:
    struct Frame {
        QJsonValue value;
        std::string path;
        qsizetype next = 0; // the next element of an array
        std::set<std::string> seen;
    };

    static std::string Join(const std::string& path, const std::string& key) {
        return path.empty() ? key : path + "." + key;
    }

    // The member `key` of the current object, or the next element of the current array.
    QJsonValue take(std::string_view key) {
        if (stack_.empty()) {
            path_.clear();
            return root_;
        }
        Frame& f = stack_.back();
        if (f.value.isArray()) {
            path_ = f.path + "[" + std::to_string(f.next) + "]";
            const QJsonArray a = f.value.toArray();
            if (f.next >= a.size()) fail(Said(Words::tr("missing (the list is too short)")));
            return a.at(f.next++);
        }
        path_ = Join(f.path, std::string(key));
        f.seen.insert(std::string(key));
        const QJsonObject o = f.value.toObject();
        const auto it = o.find(QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
        if (it == o.end()) fail(Said(Words::tr("missing")));
        return it.value();
    }

    bool has(std::string_view key) const {
        return stack_.back().value.toObject().contains(
            QLatin1String(key.data(), static_cast<qsizetype>(key.size())));
    }

    void pop() {
        path_ = stack_.back().path;
        stack_.pop_back();
    }

    [[noreturn]] void fail(const std::string& problem) const {
        throw JsonFieldError(path_, problem);
    }

    double realValue(const QJsonValue& v) const {
        if (v.isDouble()) return v.toDouble();
        if (v.isString())
            if (const auto special = SpecialReal(v.toString())) return *special;
        fail(Said(Words::tr("a number is needed")));
    }

    int whole(const QJsonValue& v, int max) const {
        const double d = v.toDouble(-1);
        if (!v.isDouble() || d < 0 || d > max || d != std::floor(d))
            fail(Said(Words::tr("a whole number from 0 to %1 is needed").arg(max)));
        return static_cast<int>(d);
    }

    QJsonValue root_;
    std::vector<Frame> stack_;
    std::string path_; // of the value taken last
};

void TreeReader::text(std::string_view key, std::string& s) {
    const QJsonValue v = take(key);
    const QString t = v.toString();
    const size_t length = s.size();
    bool latin1 = true;
    for (const QChar c : t)
        latin1 = latin1 && c.unicode() <= 0xFF;
    if (!v.isString() || !latin1 || static_cast<size_t>(t.size()) > length)
        fail(Said(Words::tr("a text of at most %1 characters, each of code 0 to 255, is needed")
                      .arg(length)));
    const QByteArray bytes = t.toLatin1();
    s.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    s.resize(length, ' ');
}

void TreeReader::filterType(std::string_view key, uint8_t& type) {
    std::optional<int> code;
    if (has(key) || !has("typeName")) code = whole(take(key), 255);
    const bool named = code && !FilterTypeName(static_cast<uint8_t>(*code)).empty();
    if (has("typeName")) {
        const QJsonValue v = take("typeName");
        if (code && !named && v.toString() == QLatin1String(kUnknownTypeName)) {
            type = static_cast<uint8_t>(*code); // kept as the file had it
            return;
        }
        const int byName = FilterTypeCode(v.toString().toStdString());
        if (!v.isString() || byName < 0)
            //: The quoted names are the file's own words: they stay in English.
            fail(Said(Words::tr("one of \"Low Pass\", \"High Pass\", \"Band Pass\", \"Notch\", "
                                "\"Parametric EQ\", \"Low Shelf\", \"High Shelf\" or \"Not Used\" "
                                "is needed")));
        if (code && *code != byName)
            fail(named ? Said(Words::tr("does not match type %1 (%2)")
                                  .arg(*code)
                                  .arg(Latin1(FilterTypeName(static_cast<uint8_t>(*code)))))
                       : Said(Words::tr("does not match type %1").arg(*code)));
        code = byName;
    } else if (!named) {
        // Only a code that export wrote for a file that held it (with "typeName":
        // "unknown") may name no type; one typed by hand is most likely a mistake.
        take(key);
        //: "typeName", "unknown" and the names of the types are the file's own words: they
        //: stay in English.
        fail(Said(Words::tr("%1 is no filter type: 0 (Low Pass) to 7 (Not Used), or with "
                            "\"typeName\": \"%2\" a code the preamp does not know")
                      .arg(*code)
                      .arg(QLatin1String(kUnknownTypeName))));
    }
    type = static_cast<uint8_t>(*code);
}

void TreeReader::signature(std::string_view key, std::string& bytes) {
    beginObject(key);
    std::optional<std::string> state;
    if (has("state")) {
        const QJsonValue v = take("state");
        if (!v.isString()) fail(Said(Words::tr("a text is needed")));
        state = v.toString().toStdString();
    }
    if (has("bytes") || !state) {
        uint8_t raw[kSignatureLength];
        hex("bytes", raw);
        bytes.assign(reinterpret_cast<const char*>(raw), kSignatureLength);
    } else if (*state == "user" || *state == "factory" || *state == "unsigned") {
        signAs = *state;
    } else {
        //: "bytes", "user", "factory" and "unsigned" are the file's own words: they stay in
        //: English.
        fail(Said(Words::tr(
            "without \"bytes\", the state must be \"user\", \"factory\" or \"unsigned\"")));
    }
    endObject();
}

// A member named twice in one object: Qt's reader keeps one of the two values without a
// word, so the other one, which the person may have meant, would be lost. The text has
// been read as JSON already, so this walk only needs to follow strings and nesting.
class RepeatedKeys {
public:
    explicit RepeatedKeys(const QByteArray& json) : json_(json) {}

    void check() {
        while (i_ < json_.size()) {
            const char c = json_[i_];
            if (c == '"') {
                const QByteArray raw = string();
                if (!stack_.empty() && stack_.back().object && nextIs(':')) key(raw);
            } else if (c == '{' || c == '[') {
                stack_.push_back({c == '{', {}, path(), 0});
                ++i_;
            } else if (c == '}' || c == ']') {
                stack_.pop_back();
                ++i_;
            } else if (c == ',' && !stack_.empty() && !stack_.back().object) {
                ++stack_.back().index;
                ++i_;
            } else {
                ++i_;
            }
        }
    }

private:
    struct Level {
        bool object;
        std::set<QString> keys;
        std::string path; // of the object or array itself
        int index;        // of the current element of an array
        std::string key;  // the member being read
    };

    // Where a value opened here sits.
    std::string path() const {
        if (stack_.empty()) return {};
        const Level& l = stack_.back();
        if (!l.object) return l.path + "[" + std::to_string(l.index) + "]";
        return l.path.empty() ? l.key : l.path + "." + l.key;
    }

    QByteArray string() {
        const qsizetype start = i_++;
        while (i_ < json_.size() && json_[i_] != '"')
            i_ += json_[i_] == '\\' ? 2 : 1;
        ++i_;
        return json_.mid(start, i_ - start);
    }

    bool nextIs(char c) const {
        qsizetype k = i_;
        while (k < json_.size() &&
               (json_[k] == ' ' || json_[k] == '\n' || json_[k] == '\r' || json_[k] == '\t'))
            ++k;
        return k < json_.size() && json_[k] == c;
    }

    void key(const QByteArray& raw) {
        // The name as JSON means it: "\u0061" and "a" are one name.
        const QString name = QJsonDocument::fromJson("[" + raw + "]").array().at(0).toString();
        Level& l = stack_.back();
        l.key = name.toStdString();
        if (!l.keys.insert(name).second)
            throw JsonFieldError(path(),
                                 Said(Words::tr("given twice; each field must be given once")));
    }

    const QByteArray& json_;
    qsizetype i_ = 0;
    std::vector<Level> stack_;
};

void RefuseRepeatedKeys(const QByteArray& json) {
    RepeatedKeys(json).check();
}

} // namespace

PreampSettings ProfileFromJson(const QByteArray& json) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        //: %1 is the JSON reader's own reason, %2 a position in the file.
        const QString words = Words::tr("not JSON: %1 at character %2");
        throw JsonFieldError({}, Said(words.arg(error.errorString()).arg(error.offset)));
    }
    if (!doc.isObject())
        throw JsonFieldError({}, Said(Words::tr("a profile must be a JSON object {...}")));
    RefuseRepeatedKeys(json);

    PreampSettings rec;
    TreeReader reader(doc.object());
    VisitProfile(rec, reader);
    if (reader.signAs)
        rec.signature = *reader.signAs == "unsigned"
                            ? UnsignedProfileMarker()
                            : ProfileSignature(rec, *reader.signAs == "factory");
    return rec;
}

} // namespace hpm::cli
