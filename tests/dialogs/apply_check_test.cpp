// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Apply asks the preamp what it stored. A simulated preamp in this process answers over a
// link made of plain calls: every line written is told to the watchers, then its answer.
#include "ApplyCheck.h"
#include "NumberText.h"
#include "PreampSim.h"
#include "editor_support.h"
#include "frmMixCtrls.h"
#include "frmVolCtrls.h"

#include <QLabel>
#include <QPushButton>
#include <deque>
#include <set>

namespace hpm::test {
namespace {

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
            emit session.traffic.lineWritten(line);
            if (ignoreSet.count(line)) continue; // a preamp that takes no notice
            const std::vector<std::string> replies = sim.feed(line);
            if (dropReplyTo.count(line)) continue;
            for (const std::string& reply : replies)
                emit session.traffic.lineReceived(refuse.count(line) ? "?" : reply);
        }
    }
    QString verdict(EditorDialog& d) {
        PumpUntil([&] { return !d.applyStatus()->text().startsWith("Checking"); }, 5000);
        return d.applyStatus()->text();
    }

    PreampSim sim{SimConfig{.model = 3}};
    std::deque<std::string> queue;
    std::set<std::string> ignoreSet, dropReplyTo, refuse;
};

TEST_F(ApplyCheckTest, AnApplyThePreampStoredIsConfirmed) {
    auto d = open<frmVolCtrls>();
    pump();
    d->outputLevel(0)->setValue(-52.5);
    d->applyButton()->click();
    EXPECT_EQ(d->applyStatus()->text(), "Checking with the preamp…");
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
}

TEST_F(ApplyCheckTest, AFieldThePreampDidNotTakeShowsWithBothValues) {
    fill(1, "set level 4,-40,0");
    auto d = open<frmVolCtrls>();
    pump();
    ignoreSet = {"set level 4l-52.5", "set level 4,-52.5,0"};
    d->outputLevel(0)->setValue(-52.5);
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d), "Differs in the preamp: level 4l: applied -52.5, preamp -40");
}

TEST_F(ApplyCheckTest, ALostOrRefusedAnswerIsNotConfirmed) {
    struct Case {
        const char* name;
        std::set<std::string> drop, refuse;
    };
    const Case cases[] = {{"lost", {"get level 4h"}, {}}, {"refused", {}, {"get virtcent"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = open<frmVolCtrls>();
        d->setApplyCheckTimeout(200);
        pump();
        dropReplyTo = c.drop;
        refuse = c.refuse;
        d->applyButton()->click();
        pump();
        const QString v = verdict(*d);
        EXPECT_TRUE(v.startsWith("Not confirmed by the preamp")) << v.toStdString();
        EXPECT_TRUE(v.contains(c.drop.empty() ? "virtcent" : "level 4h")) << v.toStdString();
        dropReplyTo.clear();
        refuse.clear();
        d->close();
        pump();
    }
}

TEST_F(ApplyCheckTest, ANewerApplyOvertakesTheCheckInFlightAndEditsGoOnMeanwhile) {
    auto d = std::make_unique<frmMixCtrls>(session, true);
    d->open();
    pump();
    // The first check's requests go out before the edit and would find the old level;
    // only the second check, of what is applied last, speaks.
    d->applyButton()->click();
    d->source(1).level->setValue(-12); // an edit still goes out at once
    d->applyButton()->click();
    pump();
    EXPECT_EQ(verdict(*d), "Stored in the preamp");
    EXPECT_EQ(profile(1).Settings().levels[3].low, -12);
}

TEST(GroupDifferences, NamesEachFieldWithBothNumbers) {
    EXPECT_EQ(GroupDifferences("set level 4,-40,0\nset virtcent 0\n",
                               "set level 4,-40,0\nset virtcent 0\n"),
              "");
    EXPECT_EQ(GroupDifferences("set filter 2,4,5,2000,0.7,4\nset svfilt 1f320\n",
                               "set filter 2,4,5,2000,0.707,4\nset svfilt 1f330\n")
                  .toStdString(),
              "filter 2,4q: applied 0.7, preamp 0.707; svfilt 1f: applied 320, preamp 330");
}

} // namespace
} // namespace hpm::test
