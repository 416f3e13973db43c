// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The traffic view and its log: what is kept, what is hidden, and that a closed view
// does not listen at all.
#include "../support/EventLoop.h"
#include "PreampSession.h"
#include "TrafficView.h"

#include <QCheckBox>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace hpm::test {
namespace {

TEST(TrafficLog, KeepsTheNewestLinesAndMarksThePollWithItsAnswer) {
    TrafficLog log;
    EXPECT_EQ(log.capacity(), 20000u);
    for (int i = 0; i < 20005; ++i)
        log.written(i, "get level " + std::to_string(i), false);
    EXPECT_EQ(log.entries().size(), 20000u);
    EXPECT_EQ(log.entries().front().line, "get level 5");

    TrafficLog small(10);
    small.written(1000, "peaks", true);
    small.received(1002, "bfm 0.1 out 0.2");
    small.written(1250, "get level 4l", false);
    small.received(1251, "set level 4l-40");
    EXPECT_EQ(small.text(false).toStdString(), "    1250 ms  PC >   get level 4l\n"
                                               "    1251 ms  < HPM  set level 4l-40\n");
    EXPECT_EQ(small.text(true).count(QLatin1Char('\n')), 4);
}

class TrafficViewTest : public ::testing::Test {
protected:
    PreampSession session;
    int64_t now = 0;
};

TEST_F(TrafficViewTest, ListensOnlyWhileOpenAndShowsWhatCame) {
    TrafficView view(session.traffic, [this] { return now; });
    emit session.traffic.lineWritten("get virtcent"); // closed: not seen
    EXPECT_TRUE(view.log().entries().empty());
    view.show();
    for (int i = 0; i < 300; ++i) {
        now += 2;
        emit session.traffic.lineWritten(i % 3 == 0 ? "peaks"
                                                    : "get level " + std::to_string(i % 8) + "l");
        emit session.traffic.lineReceived(i % 3 == 0 ? "bfm 0 out 0" : "set level 1l-3");
    }
    EXPECT_EQ(view.log().entries().size(), 600u);
    ASSERT_TRUE(PumpUntil([&] { return view.textView()->blockCount() >= 400; }));
    EXPECT_EQ(view.textView()->blockCount(), 400); // the polls and their answers hidden
    EXPECT_FALSE(view.textView()->toPlainText().contains("peaks"));
    view.hideKeepAliveBox()->setChecked(false);
    EXPECT_EQ(view.textView()->blockCount(), 600);

    view.pauseButton()->setChecked(true);
    emit session.traffic.lineWritten("get profile");
    EXPECT_EQ(view.log().entries().size(), 600u);
    view.close();
    view.pauseButton()->setChecked(false);
    emit session.traffic.lineReceived("set profile 1"); // closed: not seen
    EXPECT_EQ(view.log().entries().size(), 600u);
}

TEST_F(TrafficViewTest, SavesTheShownLines) {
    TrafficView view(session.traffic, [this] { return now; });
    view.show();
    now = 1500;
    emit session.traffic.lineWritten("get options");
    emit session.traffic.lineReceived("set options 3");
    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    ASSERT_TRUE(view.saveTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "    1500 ms  PC >   get options\n"
                                         "    1500 ms  < HPM  set options 3\n");
}

} // namespace
} // namespace hpm::test
