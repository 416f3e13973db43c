// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Apply asks the preamp what it stored. A simulated preamp in this process answers over a
// link made of plain calls: every line written is told to the watchers, then its answer.
#include "common/NumberText.h"
#include "dialogs/ApplyCheck.h"
#include "dialogs/MixEditor.h"
#include "dialogs/VolumeEditor.h"
#include "editor_support.h"
#include "sim/PreampSim.h"

#include <QLabel>
#include <QPushButton>
#include <deque>
#include <set>

namespace hpm::test {
namespace {

// The frame's own words for a field, reached through a member that names nothing itself.
class Plain : public EditorDialog {
public:
    using EditorDialog::EditorDialog;
    using EditorDialog::fieldName;
    using EditorDialog::fieldValue;
    void bindControls(ProfileSettings&, bool) override {}
    std::string groupText(const ProfileSettings&) const override { return {}; }
    std::vector<std::string> groupRequests() const override { return {}; }
    void setEditingEnabled(bool) override {}
};

QString EditorDialogNames(const std::string& key) {
    PreampSession session;
    return Plain(session, {}).fieldName(key);
}
QString EditorDialogValue(const std::string& key, const std::string& number) {
    return Plain::fieldValue(key, number);
}

class ApplyCheckTest : public EditorFixture {
protected:
    void SetUp() override {
        EditorFixture::SetUp();
        sim.feed("hpm");
        sim.feed("set profile 1");
        session.send = [this](const std::string& text) {
            for (const std::string& line : Lines(text))
                queue.push_back(line);
        };
    }
    // Writes every queued line and hands its answer back, as the link would.
    void pump() {
        while (!queue.empty()) {
            const std::string line = queue.front();
            queue.pop_front();
            emit session.traffic.line(LineDirection::Sent, line);
            if (ignoreSet.count(line)) continue; // a preamp that takes no notice
            const std::vector<std::string> replies = sim.feed(line);
            if (dropReplyTo.count(line)) continue;
            for (const std::string& reply : replies)
                emit session.traffic.line(LineDirection::Received,
                                          refuse.count(line) ? "?" : reply);
        }
    }
    QString verdict(EditorDialog& d) {
        WaitUntil([&] { return !d.applyStatus()->text().startsWith("Checking"); }, 5000);
        return d.applyStatus()->text();
    }

    PreampSim sim{SimConfig{.model = 3}};
    std::deque<std::string> queue;
    std::set<std::string> ignoreSet, dropReplyTo, refuse;
};

TEST_F(ApplyCheckTest, AnApplyThePreampStoredIsConfirmed) {
    auto d = open<VolumeEditor>();
    pump();
    d->outputLevel(0)->setValue(-52.5);
    d->applyButton()->click();
    EXPECT_EQ(d->applyStatus()->text(), "Checking with the preamp…");
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
}

TEST_F(ApplyCheckTest, AFieldThePreampDidNotTakeShowsWithBothValues) {
    fill(1, "set level 4,-40,0");
    auto d = open<VolumeEditor>();
    pump();
    ignoreSet = {"set level 4l-52.5", "set level 4,-52.5,0"};
    d->outputLevel(0)->setValue(-52.5);
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d),
              "Differs in the preamp: Volume Minimum: applied -52.5dB, the preamp holds -40dB");
}

TEST_F(ApplyCheckTest, ALostOrRefusedAnswerIsNotConfirmed) {
    struct Case {
        const char* name;
        std::set<std::string> drop, refuse;
    };
    const Case cases[] = {{"lost", {"get level 4h"}, {}}, {"refused", {}, {"get virtcent"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open<VolumeEditor>();
        d->setApplyCheckTimeout(200);
        pump();
        dropReplyTo = c.drop;
        refuse = c.refuse;
        d->applyButton()->click();
        pump();
        const QString v = verdict(*d);
        EXPECT_TRUE(v.startsWith("Not confirmed by the preamp")) << v.toStdString();
        EXPECT_TRUE(v.contains(c.drop.empty() ? "Virtual Centre" : "Volume Maximum"))
            << v.toStdString();
        dropReplyTo.clear();
        refuse.clear();
        d->close();
        pump();
    }
}

TEST_F(ApplyCheckTest, ANewerApplyOvertakesTheCheckInFlightAndEditsGoOnMeanwhile) {
    auto d = std::make_unique<MixEditor>(session, true);
    d->open();
    pump();
    // The first check's requests go out before the edit and would find the old level;
    // only the second check, of what is applied last, speaks.
    d->applyButton()->click();
    d->source(1).level->setValue(-12); // an edit still goes out at once
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
    EXPECT_EQ(profile(1).settings().levels[3].low, -12);
}

// The preamp's answer to the save counts: a refusal or no answer is never "Stored".
TEST_F(ApplyCheckTest, ASaveThePreampRefusedOrLeftUnansweredIsNotStored) {
    struct Case {
        const char* name;
        std::set<std::string> drop, refuse;
        const char* verdict;
    };
    const Case cases[] = {
        {"refused",
         {},
         {"saveall"},
         "Not stored in the preamp: the preamp refused to save (it answered \u201c?\u201d)"},
        {"unanswered",
         {"saveall"},
         {},
         "Not stored in the preamp: the preamp did not answer the save"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open<VolumeEditor>();
        d->setApplyCheckTimeout(200);
        pump();
        dropReplyTo = c.drop;
        refuse = c.refuse;
        d->outputLevel(0)->setValue(-52.5);
        d->applyButton()->click();
        pump();
        EXPECT_EQ(verdict(*d).toStdString(), c.verdict);
        dropReplyTo.clear();
        refuse.clear();
        d->close();
        pump();
    }
    for (const char* answer : {"ok", "saved", "done 42"})
        EXPECT_FALSE(ApplyCheck::isRefusal(answer)) << answer;
    for (const char* answer : {"?", "err", "ERROR: flash", "failed", "save refused", "denied"})
        EXPECT_TRUE(ApplyCheck::isRefusal(answer)) << answer;
}

// A verdict speaks of what was applied: the next edit, an undo too, turns it into "Changed
// since Apply", also when it comes while the preamp is still being asked.
TEST_F(ApplyCheckTest, TheVerdictGivesWayToTheNextChange) {
    auto d = open<VolumeEditor>();
    pump();
    d->outputLevel(0)->setValue(-52.5);
    EXPECT_EQ(d->applyStatus()->text(), ""); // nothing applied yet
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
    d->outputLevel(0)->setValue(-50);
    EXPECT_EQ(d->applyStatus()->text(), "Changed since Apply");
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
    d->undoAction()->trigger();
    EXPECT_EQ(d->applyStatus()->text(), "Changed since Apply");

    d->applyButton()->click();
    d->outputLevel(1)->setValue(-3); // while the check is on its way
    pump();
    EXPECT_EQ(verdict(*d), "Changed since Apply");
    selectTab(*d, 1); // looking at another profile is no change
    pump();
    EXPECT_EQ(d->applyStatus()->text(), "Changed since Apply");
}

TEST(GroupDifferences, NamesEachFieldWithBothNumbers) {
    EXPECT_EQ(GroupDifferences("set level 4,-40,0\nset virtcent 0\n",
                               "set level 4,-40,0\nset virtcent 0\n"),
              "");
    EXPECT_EQ(GroupDifferences("set filter 2,4,5,2000,0.7,4\nset svfilt 1f320\n",
                               "set filter 2,4,5,2000,0.707,4\nset svfilt 1f330\n")
                  .toStdString(),
              "filter 2,4q: applied 0.7, preamp 0.707; svfilt 1f: applied 320, preamp 330");
    // In a dialog's words: its names, the units, a type by its name.
    const FieldWords words{[](const std::string& key) { return EditorDialogNames(key); },
                           [](const std::string& key, const std::string& number) {
                               return EditorDialogValue(key, number);
                           }};
    EXPECT_EQ(
        GroupDifferences("set filter 2,4,5,2000,0.7,4\nset level 4,-40,-4.7\n",
                         "set filter 2,4,4,2000,0.7,4\nset level 4,-40,-5\n", words)
            .toStdString(),
        "Filter 2 at knob position 4: Filter Type: applied \u201cLow Shelf\u201d, the preamp "
        "holds \u201cParametric EQ\u201d; Level 4 Maximum: applied -4.7dB, the preamp holds -5dB");
}

} // namespace
} // namespace hpm::test
