// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A profile as JSON and back: every byte kept, the fields readable by name, and a
// malformed document refused with the name of the field at fault.
#include "common/Scramble.h"
#include "json_edit.h"
#include "profile/ProfileJson.h"
#include "profile_support.h"
#include "settings/ProfileFile.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>

namespace hpm::cli {
namespace {

// Grows the bytes to the full file size with zero bytes, or cuts them down to it if they are
// longer.
std::string Padded(std::string bytes) {
    bytes.resize(kProfileFileSize, '\0');
    return bytes;
}

// Where two files part, instead of two screens of bytes.
::testing::AssertionResult SameBytes(const std::string& got, const std::string& want) {
    // Counts matching leading bytes. If one string is a prefix of the other, the reported offset
    // is the shorter one's length.
    if (got == want) return ::testing::AssertionSuccess();
    size_t at = 0;
    while (at < got.size() && at < want.size() && got[at] == want[at])
        ++at;
    return ::testing::AssertionFailure() << "the bytes differ from offset " << at << " on";
}

// Round trip of file, then record, then JSON text, then record, then file. Any bit lost along the
// way shows up as a byte difference in the result.
std::string ThroughJson(const std::string& file) {
    return SerializeProfile(
        ProfileFromJson(QByteArray::fromStdString(ProfileToJson(ParseProfile(file)))));
}

// The profile files of the load fuzzer's seeds (past its first byte, which steers the
// fuzzer), as they stand and signed both ways.
std::vector<std::pair<std::string, std::string>> SeedFiles() {
    // Each readable seed gives three entries: the file as it stands, one re-signed as a user file
    // and one re-signed as a factory file. Seeds that cannot be opened are skipped.
    std::vector<std::pair<std::string, std::string>> out;
    const QDir dir(QStringLiteral(HPM_FUZZ_LOAD_SEEDS));
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // mid(1) drops the first byte, which steers the fuzzer. The rest is padded or cut to a
        // profile file's size.
        const std::string file = Padded(f.readAll().mid(1).toStdString());
        out.emplace_back(name.toStdString(), file);
        for (const bool factory : {false, true}) {
            PreampSettings rec = ParseProfile(file);
            // Only the signature changes, and it is worked out from the parsed record, so both
            // signed kinds of the same bytes are tested.
            rec.signature = ProfileSignature(rec, factory);
            out.emplace_back(name.toStdString() + (factory ? " factory-signed" : " user-signed"),
                             SerializeProfile(rec));
        }
    }
    return out;
}

TEST(ProfileJson, EveryByteOfAFileComesBack) {
    const auto seeds = SeedFiles();
    // Three entries per seed, so 15 calls for at least five readable seed files.
    ASSERT_GE(seeds.size(), 15u) << "the fuzz seeds are missing";
    for (const auto& [name, file] : seeds)
        EXPECT_TRUE(SameBytes(ThroughJson(file), file)) << name;

    // Random bytes make every kind of double: not-a-numbers with payloads, infinities,
    // subnormals, negative zero, and bytes of every value in the texts.
    std::mt19937_64 rng(20240613);
    // The fixed seed makes the same 400 files on every run. ASSERT stops the test at the first
    // file that fails to come back.
    for (int i = 0; i < 400; ++i) {
        std::string file(kProfileFileSize, '\0');
        for (char& c : file)
            c = static_cast<char>(rng() & 0xFF);
        ASSERT_TRUE(SameBytes(ThroughJson(file), file)) << "random file " << i;
    }
    // Reals that random bytes hardly ever make, in every level (little-endian doubles).
    const uint64_t specials[] = {
        0x8000000000000000ULL, 0x7FF0000000000000ULL, 0xFFF0000000000000ULL,
        kQuietNaNBits,         0x7FF0000000000001ULL, 0xFFF8000000000000ULL,
        0x0000000000000001ULL, 0x7FEFFFFFFFFFFFFFULL, 0x43E0000000000000ULL /* 2^63 */};
    // Writes the same pattern into all sixteen 8-byte slots of the first 128 bytes, lowest byte
    // first. For example, 0x8000000000000000 puts seven zero bytes and then 0x80 in each slot.
    for (const uint64_t bits : specials) {
        std::string file(kProfileFileSize, '\0');
        for (size_t at = 0; at < 128; at += 8)
            for (int b = 0; b < 8; ++b)
                file[at + b] = static_cast<char>((bits >> (8 * b)) & 0xFF);
        EXPECT_TRUE(SameBytes(ThroughJson(file), file)) << std::hex << bits;
    }
}

// Ordinary finite reals stay JSON numbers in their shortest form, as 0.1, 1000 and 5e-324 show.
// Negative zero, the infinities and NaNs become strings instead. The NaN with kQuietNaNBits is
// written plainly as "nan", and any other NaN carries its exact bits in hex.
TEST(ProfileJson, RealsJsonCannotWriteAsNumbersBecomeTexts) {
    struct Case {
        double value;
        std::string json;
    };
    const Case cases[] = {
        {-0.0, "\"-0\""},
        {std::numeric_limits<double>::infinity(), "\"inf\""},
        {-std::numeric_limits<double>::infinity(), "\"-inf\""},
        {std::bit_cast<double>(kQuietNaNBits), "\"nan\""},
        {std::bit_cast<double>(0xfff0000000000123ULL), "\"nan:0xfff0000000000123\""},
        {0.1, "0.1"},
        {1000, "1000"},
        {-6.5, "-6.5"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RealJson(c.value), c.json);
}

TEST(ProfileJson, FieldsReadByName) {
    // Sets a few fields to known values so each can be found again by its JSON path below,
    // including a filter code that has no type name.
    PreampSettings rec = test::DistinctRecord(3);
    rec.levels[4] = {-40, -10};
    rec.faceFilt[4] = {6, 90, 2, -1};
    rec.finalFilt[0].filterType = 200; // a code without a name
    // The test expects this one byte to come out as two codec fields, adcEnable 5 and micBias 2.
    rec.adcFlags = 0x25;
    rec.labels[0] = "Stage     ";
    rec.signature = ProfileSignature(rec, false);
    const QJsonObject o =
        QJsonDocument::fromJson(QByteArray::fromStdString(ProfileToJson(rec))).object();
    // Walks a dotted path one step at a time. A step such as "face[4]" looks up the key "face" and
    // then takes array index 4, read from between the bracket and the last character. A missing
    // step gives an undefined value, which reads as 0 or an empty string.
    auto at = [&](const QString& path) {
        QJsonValue v = o;
        for (const QString& step : path.split('.')) {
            const qsizetype bracket = step.indexOf('[');
            v = v.toObject().value(bracket < 0 ? step : step.left(bracket));
            if (bracket >= 0) v = v.toArray().at(step.mid(bracket + 1).chopped(1).toInt());
        }
        return v;
    };
    EXPECT_EQ(at("model").toInt(), 3);
    EXPECT_EQ(at("signature.state").toString(), "user");
    EXPECT_EQ(at("levels.output.low").toDouble(), -40);
    EXPECT_EQ(at("levels.output.high").toDouble(), -10);
    EXPECT_EQ(at("filters.face[4].type").toInt(), 6);
    EXPECT_EQ(at("filters.face[4].typeName").toString(), "High Shelf");
    EXPECT_EQ(at("filters.face[4].freq").toDouble(), 90);
    EXPECT_EQ(at("filters.final[0].typeName").toString(), "unknown"); // a code of no type
    EXPECT_EQ(at("filters.microphone[0].freq").toDouble(), rec.micFilt[0].filterFreq);
    EXPECT_EQ(at("filters.bridgeFace[0].freq").toDouble(), rec.brfaFilt[0].filterFreq);
    EXPECT_EQ(at("crossovers[2].q").toDouble(), rec.svFilters[2].Q);
    EXPECT_EQ(at("codec.adau1372.adcEnable").toInt(), 5);
    EXPECT_EQ(at("codec.adau1372.micBias").toInt(), 2);
    EXPECT_EQ(at("codec.tlv320aic3254.dacGain").toDouble(), rec.dacGain);
    EXPECT_EQ(at("battery.max[1]").toDouble(), rec.battMax[1]);
    EXPECT_EQ(at("labels[0]").toString(), "Stage     ");
}

// The state reports how the stored bytes compare: the unsigned marker, a valid user or factory
// signature, or any other bytes of the right length, which count as invalid.
TEST(ProfileJson, SignatureStateTellsHowTheFileLoads) {
    PreampSettings rec = test::DistinctRecord();
    const std::pair<std::string, std::string> cases[] = {
        {UnsignedProfileMarker(), "unsigned"},
        {ProfileSignature(rec, false), "user"},
        {ProfileSignature(rec, true), "factory"},
        {std::string(kSignatureLength, 'x'), "invalid"},
    };
    for (const auto& [signature, state] : cases) {
        rec.signature = signature;
        const QJsonObject o =
            QJsonDocument::fromJson(QByteArray::fromStdString(ProfileToJson(rec))).object();
        EXPECT_EQ(o["signature"].toObject()["state"].toString().toStdString(), state);
    }
}

// A person may write a type by its name, leave the signature to be made, and give a
// short label.
TEST(ProfileJson, HandWrittenConveniences) {
    // The bridge filter is given only by its name, with its numeric type removed. The label is
    // shorter than the field's width.
    const QByteArray json = QByteArray::fromStdString(ProfileToJson(test::DistinctRecord()));
    QByteArray edited = test::EditJsonText(json, "filters.bridge[2]", [](const QJsonValue& v) {
        QJsonObject f = v.toObject();
        f.remove("type");
        f["typeName"] = "Notch";
        return f;
    });
    edited = test::SetJson(edited, "labels[1]", "Home");
    // With only a state given and no signature bytes, the reader makes the signature for that
    // state. It must equal what ProfileSignature computes for the record that was read.
    for (const char* state : {"user", "factory"}) {
        const QByteArray signedByState =
            test::SetJson(edited, "signature", QJsonObject{{"state", QString::fromLatin1(state)}});
        const PreampSettings rec = ProfileFromJson(signedByState);
        EXPECT_EQ(rec.bridgeFilt[2].filterType, 3);
        // The short label comes back padded with spaces to the stored width, here "Home" plus six
        // spaces.
        EXPECT_EQ(rec.labels[1], "Home      ");
        EXPECT_EQ(rec.signature, ProfileSignature(rec, std::string(state) == "factory")) << state;
    }
    const PreampSettings unsignedRec =
        ProfileFromJson(test::SetJson(edited, "signature", QJsonObject{{"state", "unsigned"}}));
    EXPECT_EQ(unsignedRec.signature, UnsignedProfileMarker());
}

// Each broken document must throw a JsonFieldError that names the path of the field at fault. An
// empty path means the text is not a JSON object at all.
TEST(ProfileJson, MalformedDocumentsNameTheField) {
    const QByteArray good = QByteArray::fromStdString(ProfileToJson(test::DistinctRecord()));
    using test::SetJson;
    struct Case {
        QByteArray json;
        std::string field; // the path the complaint names; empty: the document itself
    };
    const Case cases[] = {
        {"{\"model\": 2,", ""},
        {"[1, 2]", ""},
        {SetJson(good, "levels.bridge.low", QJsonValue()), "levels.bridge.low"},
        {SetJson(good, "levels.bridge.low", "loud"), "levels.bridge.low"},
        {SetJson(good, "levels.brige", 1), "levels.brige"},
        {SetJson(good, "model", 256), "model"},
        {SetJson(good, "tuner.pair", 1.5), "tuner.pair"},
        {SetJson(good, "codec.adau1372.micBias", 16), "codec.adau1372.micBias"},
        {SetJson(good, "levels.output", QJsonArray{1, 2}), "levels.output"},
        {SetJson(good, "crossovers[2]", QJsonValue()), "crossovers[2]"},
        {test::EditJsonText(good, "crossovers",
                            [](const QJsonValue& v) {
                                // Appending a copy of the first entry makes the array one longer
                                // than the record holds, and the complaint names the whole array.
                                QJsonArray a = v.toArray();
                                a.append(a.at(0));
                                return a;
                            }),
         "crossovers"},
        {SetJson(good, "spare.block1", "00ff"), "spare.block1"},
        {SetJson(good, "spare.block3[1]", QString(32, 'g')), "spare.block3[1]"},
        {SetJson(good, "labels[1]", "Twelve chars"), "labels[1]"},
        {SetJson(good, "labels[0]", QString::fromUtf8("\u20ac")), "labels[0]"},
        {SetJson(good, "filters.face[1].typeName", "Shelf"), "filters.face[1].typeName"},
        {SetJson(good, "filters.face[1].typeName", "Notch"), "filters.face[1].typeName"},
        {SetJson(good, "signature", QJsonObject{{"state", "invalid"}}), "signature.state"},
        {SetJson(good, "signature.bytes", "abc"), "signature.bytes"},
        {SetJson(good, "virtualCentre", "nan:0x1"), "virtualCentre"},
        // A code of no type, typed by hand without saying it is meant.
        {test::EditJsonText(good, "filters.face[1]",
                            [](const QJsonValue& v) {
                                // With the name removed, the code 99 stands alone. The reader
                                // refuses it, unlike the name "unknown" that it writes itself for
                                // such a code.
                                QJsonObject f = v.toObject();
                                f.remove("typeName");
                                f["type"] = 99;
                                return f;
                            }),
         "filters.face[1].type"},
        // A field given twice, where Qt's reader would silently keep one of the two.
        {QByteArray(good).replace("{", "{\n  \"model\": 2,"), "model"},
        {QByteArray(good).replace("\"low\": ", "\"l\\u006fw\": 1, \"low\": "), "levels.bridge.low"},
    };
    for (const Case& c : cases) {
        // Attaches the first 200 bytes of the document to any failure, so the case can be told
        // apart.
        SCOPED_TRACE(c.json.left(200).toStdString());
        try {
            ProfileFromJson(c.json);
            ADD_FAILURE() << "taken, but " << c.field << " is wrong";
        } catch (const JsonFieldError& e) {
            // Compares only the field path and leaves the wording of the message free.
            EXPECT_EQ(e.field(), c.field) << e.what();
        }
    }
}

} // namespace
} // namespace hpm::cli
