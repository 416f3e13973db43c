// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The traffic view and its log: what is kept, what is hidden, and that a closed view
// does not listen at all.
#include "EventLoop.h"
#include "app/TrafficView.h"
#include "session/PreampSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace hpm::test {
namespace {

TEST(TrafficLog, KeepsTheNewestLinesAndMarksThePollWithItsAnswer) {
    TrafficLog log;
    // A default log holds 20000 lines; writing 20005 drops the oldest five, indices 0 to 4, so the
    // first line kept is "get level 5".
    EXPECT_EQ(log.capacity(), 20000u);
    for (int i = 0; i < 20005; ++i)
        log.written(i, "get level " + std::to_string(i), false);
    EXPECT_EQ(log.entries().size(), 20000u);
    EXPECT_EQ(log.entries().front().line, "get level 5");

    // The third argument of written marks a line as a keep-alive poll. The line received after it
    // is treated as that poll's answer and hidden with it.
    TrafficLog small(10);
    small.written(1000, "peaks", true);
    small.received(1002, "bfm 0.1 out 0.2");
    small.written(1250, "get level 4l", false);
    small.received(1251, "set level 4l-40");
    // With polls hidden, only the second exchange shows. Each time is right-aligned in eight
    // columns, and each line is tagged "PC >" when written and "< HPM" when received.
    EXPECT_EQ(small.text(false).toStdString(), "    1250 ms  PC >   get level 4l\n"
                                               "    1251 ms  < HPM  set level 4l-40\n");
    // With polls shown, all four lines appear, each ending in a newline.
    EXPECT_EQ(small.text(true).count(QLatin1Char('\n')), 4);
}

class TrafficViewTest : public ::testing::Test {
protected:
    PreampSession session;
    int64_t now = 0;
};

TEST_F(TrafficViewTest, ListensOnlyWhileOpenAndShowsWhatCame) {
    // The lambda is the view's clock, so the test sets every line's timestamp through now.
    TrafficView view(session.traffic, [this] { return now; });
    emit session.traffic.line(LineDirection::Sent, "get virtcent"); // closed: not seen
    EXPECT_TRUE(view.log().entries().empty());
    view.show();
    // Every third of the 300 rounds sends a poll with its answer, so 100 of the 300 pairs are
    // polls. All 600 lines are logged, but only 400 are shown while polls are hidden.
    for (int i = 0; i < 300; ++i) {
        now += 2;
        emit session.traffic.line(
            LineDirection::Sent, i % 3 == 0 ? "peaks" : "get level " + std::to_string(i % 8) + "l");
        emit session.traffic.line(LineDirection::Received,
                                  i % 3 == 0 ? "bfm 0 out 0" : "set level 1l-3");
    }
    EXPECT_EQ(view.log().entries().size(), 600u);
    // The block count is awaited rather than read at once, since the text view may fill after the
    // log.
    ASSERT_TRUE(WaitUntil([&] { return view.textView()->blockCount() >= 400; }));
    EXPECT_EQ(view.textView()->blockCount(), 400); // the polls and their answers hidden
    EXPECT_FALSE(view.textView()->toPlainText().contains("peaks"));
    view.hideKeepAliveBox()->setChecked(false);
    EXPECT_EQ(view.textView()->blockCount(), 600);

    // While paused, a line is not logged at all.
    view.pauseButton()->setChecked(true);
    emit session.traffic.line(LineDirection::Sent, "get profile");
    EXPECT_EQ(view.log().entries().size(), 600u);
    view.close();
    // Unpausing a closed view does not start it listening again.
    view.pauseButton()->setChecked(false);
    emit session.traffic.line(LineDirection::Received, "set profile 1"); // closed: not seen
    EXPECT_EQ(view.log().entries().size(), 600u);
}

TEST_F(TrafficViewTest, SavesTheShownLines) {
    TrafficView view(session.traffic, [this] { return now; });
    view.show();
    now = 1500;
    emit session.traffic.line(LineDirection::Sent, "get options");
    emit session.traffic.line(LineDirection::Received, "set options 3");
    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    ASSERT_TRUE(view.saveTo(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(), "    1500 ms  PC >   get options\n"
                                         "    1500 ms  < HPM  set options 3\n");
}

// A tool window closes from the keyboard, whichever of its controls has the focus.
TEST_F(TrafficViewTest, EscapeAndCtrlWClose) {
    const QKeyCombination keys[] = {QKeyCombination(Qt::Key_Escape),
                                    QKeyCombination(Qt::CTRL, Qt::Key_W)};
    // A fresh view for each key, so one key's close cannot hide another's failure.
    for (const QKeyCombination key : keys) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        TrafficView view(session.traffic, [this] { return now; });
        view.show();
        view.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
        // Focus is put on a child control, so the shortcut must work from the window as a whole
        // and not only from the window itself.
        view.textView()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(view.isVisible());
        emit session.traffic.line(LineDirection::Sent, "get profile"); // closed: not seen
        EXPECT_TRUE(view.log().entries().empty());
    }
}

TEST_F(TrafficViewTest, KeepsScrollingOnceTheLogIsFull) {
    TrafficView view(session.traffic, [this] { return now; });
    view.show();
    const auto last = [&] { return view.textView()->document()->lastBlock().text(); };
    // Three rounds of 12000 make 36000 lines. Each round waits until its last line is shown, so
    // the view must keep scrolling after the log is full.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 12000; ++i) {
            ++now;
            emit session.traffic.line(LineDirection::Sent, "get level " + std::to_string(round) +
                                                               "," + std::to_string(i));
        }
        const QString newest = QStringLiteral("get level %1,11999").arg(round);
        ASSERT_TRUE(WaitUntil([&] { return last().endsWith(newest); }))
            << "round " << round << " shows " << last().toStdString();
    }
    EXPECT_EQ(view.log().entries().size(), view.log().capacity());
    EXPECT_EQ(view.textView()->blockCount(), int(view.log().capacity()));
    EXPECT_TRUE(view.textView()->document()->firstBlock().text().endsWith("get level 1,4000"));
}

// The operating system refuses writes past a file-size limit, as a full disk refuses them
// past its end: the save fails part-way, and the file that was there is kept.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // The current limits are saved first, so the destructor can restore both the soft and the
        // hard value.
        getrlimit(RLIMIT_FSIZE, &saved_);
        // When SIGXFSZ is ignored, a write past the limit fails with EFBIG instead of ending the
        // test process.
        previous_ = std::signal(SIGXFSZ, SIG_IGN); // EFBIG instead of the signal
        rlimit limit = saved_;
        // Only the soft limit is lowered; ok_ records whether the kernel accepted it.
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit is restored before the signal handler, so no write can cross the limit while
        // SIGXFSZ is back at its old action.
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }
    bool ok() const { return ok_; }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
    bool ok_ = false;
};

TEST_F(TrafficViewTest, ASaveThatRunsOutOfSpaceKeepsTheOldFileAndSaysSo) {
    TrafficView view(session.traffic, [this] { return now; });
    view.show();
    // now stays 0, so each line is 20 bytes of prefix, 30 of text and a newline: 51 bytes times
    // 4000 is 204000, well past 64 KiB.
    for (int i = 0; i < 4000; ++i)
        emit session.traffic.line(LineDirection::Received, "set filter 1,2,4,1200,0.707,-3");
    QTemporaryDir dir;
    const QString path = dir.filePath("traffic.txt");
    QFile old(path);
    // Checking all 16 bytes were written makes sure the old content is really there to compare
    // later.
    ASSERT_TRUE(old.open(QIODevice::WriteOnly) && old.write("the old traffic\n") == 16);
    old.close();
    // This guards the premise: if the shown text fit in 64 KiB, the save would succeed and the
    // test would prove nothing.
    ASSERT_GT(view.shownText().size(), 64 * 1024);
    {
        // The limit lives only in this block, so the old file is read back with the usual limit.
        FileSizeLimit limit(64 * 1024);
        ASSERT_TRUE(limit.ok());
        EXPECT_FALSE(view.saveTo(path));
    }
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll().toStdString(), "the old traffic\n");
    // A failed save must leave neither a partial file nor a stray temporary beside the old one.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"traffic.txt"})
        << "a temporary file was left behind";
    // The error box is looked up by its object name, and it must name the path that failed.
    const auto* box = view.findChild<QMessageBox*>("saveError");
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->text().contains(path)) << box->text().toStdString();
}

} // namespace
} // namespace hpm::test
