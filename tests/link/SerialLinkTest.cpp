// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The link's state machine, driven tick by tick over an in-memory port and a fake clock.
#include "FakeSerialPort.h"
#include "link/SerialLink.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <set>

using hpm::SerialLink;
using hpm::test::FakeSerialPort;
using Strings = std::vector<std::string>;

namespace {

class LinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto p = std::make_unique<FakeSerialPort>();
        port = p.get();
        // A preamp that answers every line it gets, before the next tick.
        port->peer = [this](const std::string& line) {
            writeTimes.push_back(now);
            if (dropped.count(line)) {
                dropped.erase(dropped.find(line));
                return;
            }
            if (!respond) return;
            const auto it = answers.find(line);
            replies.push_back(it != answers.end() ? it->second : "ok\n");
        };
        link = std::make_unique<SerialLink>(std::move(p), [this] { return now; });
        link->setChallenge("hpm");
        link->setAnswer("HPM-v1");
        QObject::connect(link.get(), &SerialLink::status,
                         [this](const QString& t) { record("Status " + t.toStdString()); });
        QObject::connect(link.get(), &SerialLink::established, [this] { record("Established"); });
        QObject::connect(link.get(), &SerialLink::disconnected, [this] { record("Disconnected"); });
        QObject::connect(link.get(), &SerialLink::lineReceived, [this](const std::string& l) {
            lines.push_back(l);
            record("Line " + l);
        });
    }

    void record(const std::string& what) { events.push_back(std::to_string(ticks) + " " + what); }

    // One timer tick, the clock moved on by the timer's interval; the peer's replies
    // arrive before the next tick.
    void tick() {
        now += link->interval() / 1000.0;
        ++ticks;
        link->linkTick();
        deliver();
    }
    void tick(int n) {
        for (int i = 0; i < n; ++i)
            tick();
    }
    // One tick at the moment the link has its timer fire.
    void tickWhenDue() {
        now = std::max(now, link->nextTickDue());
        ++ticks;
        link->linkTick();
        deliver();
    }
    void deliver() {
        while (!replies.empty()) {
            std::string r = replies.front();
            replies.pop_front();
            port->arrive(r);
        }
    }

    // Scans up to port n (the only one that opens), connects, and lets the first tick of
    // the connection resend the challenge, so that the link is idle afterwards.
    void connectOn(int n) {
        port->openable.insert(n);
        for (int i = 0; i < 300 && !link->connected(); ++i)
            tick();
        ASSERT_TRUE(link->connected());
        tick();
        ASSERT_EQ(port->written().back(), "hpm\n");
        port->writes.clear();
        events.clear();
        lines.clear();
    }

    std::vector<std::string> statuses() const {
        Strings out;
        for (const auto& e : events) {
            const auto p = e.find(" Status ");
            if (p != std::string::npos) out.push_back(e.substr(p + 8));
        }
        return out;
    }

    double now = 1000.0;
    int ticks = 0;
    bool respond = true;
    std::map<std::string, std::string> answers{{"hpm\n", "HPM-v1\n"},
                                               {"peaks\n", "bfm 0.5 out 0.25\n"}};
    std::deque<std::string> replies;
    // Lines whose next reply is lost, once per entry.
    std::multiset<std::string> dropped;
    // The clock at each write, in the order of port->writes.
    std::vector<double> writeTimes;
    FakeSerialPort* port = nullptr;
    std::unique_ptr<SerialLink> link;
    Strings events;
    Strings lines;
};

TEST_F(LinkTest, DefaultsAndTimer) {
    SerialLink fresh(std::make_unique<FakeSerialPort>(), [] { return 0.0; });
    EXPECT_FALSE(fresh.connected());
    EXPECT_EQ(fresh.portNumber(), 0);
    EXPECT_FALSE(fresh.enabled());
    EXPECT_EQ(fresh.interval(), 300);
    EXPECT_EQ(fresh.challenge(), "rt?");
    EXPECT_EQ(fresh.answer(), "rt-ok!");
    EXPECT_EQ(fresh.keepAlive(), "peaks");
    EXPECT_EQ(fresh.maxPorts(), 31);

    // The real timer: the first tick after enabling finds no connection and says so.
    QSignalSpy disconnected(&fresh, &SerialLink::disconnected);
    fresh.setEnabled(true);
    EXPECT_TRUE(fresh.enabled());
    ASSERT_TRUE(disconnected.wait(10000));
    EXPECT_EQ(fresh.interval(), 33);
    fresh.setEnabled(false);
    EXPECT_FALSE(fresh.enabled());
}

TEST_F(LinkTest, ScanSkipsPortsThatDoNotOpenAndTakesTheFirstThatAnswers) {
    port->openable = {3};
    tick(6);
    EXPECT_EQ(events,
              (Strings{"1 Disconnected", "2 Status Scanning Port 1..", "3 Status Scanning Port 2..",
                       "4 Status Scanning Port 3..", "5 Status Scanning Port 3...",
                       "6 Status Connected: ", "6 Established"}));
    EXPECT_EQ(port->openAttempts, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(port->writes, (std::vector<std::pair<int, std::string>>{{3, "hpm\n"}}));
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(link->portNumber(), 3);
    EXPECT_EQ(link->interval(), 250);
    EXPECT_TRUE(lines.empty()) << "the handshake answer is not a received line";
}

TEST_F(LinkTest, SilentPortCostsEightTicks) {
    port->openable = {1, 2};
    respond = false;
    tick(10);
    EXPECT_EQ(statuses(), (Strings{"Scanning Port 1..", "Scanning Port 1...", "Scanning Port 1....",
                                   "Scanning Port 1.....", "Scanning Port 1......",
                                   "Scanning Port 1.......", "Scanning Port 1........",
                                   "Scanning Port 1.........", "Scanning Port 2.."}));
    EXPECT_EQ(*port->log, (Strings{"open 1", "close 1", "open 2"}));
}

struct HandshakeCase {
    const char* name;
    std::vector<std::string> chunks; // what port 1 sends back to the challenge
    bool accepted;
};

class HandshakeTest : public LinkTest, public ::testing::WithParamInterface<HandshakeCase> {};

TEST_P(HandshakeTest, FirstLineDecides) {
    port->openable = {1, 2};
    respond = false;
    tick(3); // Disconnected, open port 1, challenge
    ASSERT_EQ(port->written(), Strings{"hpm\n"});
    for (const auto& c : GetParam().chunks)
        port->arrive(c);
    events.clear();
    tick();
    if (GetParam().accepted) {
        EXPECT_EQ(events, (Strings{"4 Status Connected: ", "4 Established"}));
        EXPECT_TRUE(link->connected());
        EXPECT_EQ(port->openPort(), 1);
    } else {
        EXPECT_TRUE(events.empty());
        EXPECT_FALSE(link->connected());
        EXPECT_FALSE(port->isOpen()) << "a rejected port is closed at the next tick";
        tick();
        EXPECT_EQ(events, Strings{"5 Status Scanning Port 2.."});
        EXPECT_EQ(port->openPort(), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HandshakeTest,
    ::testing::Values(HandshakeCase{"exact", {"HPM-v1\n"}, true},
                      HandshakeCase{"with_cr", {"HPM-v1\r\n"}, true},
                      HandshakeCase{"in_pieces", {"HP", "M-v", "1", "\n"}, true},
                      HandshakeCase{"other_case", {"hpm-v1\n"}, false},
                      HandshakeCase{"trailing_blank", {"HPM-v1 \n"}, false},
                      HandshakeCase{"prefix_only", {"HPM-v\n"}, false},
                      HandshakeCase{"empty_line", {"\n"}, false},
                      HandshakeCase{"wrong_line_first", {"garbage\nHPM-v1\n"}, false},
                      HandshakeCase{"overlong", {std::string(40000, 'x') + "HPM-v1\n"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct WrapCase {
    int set;                    // value written to maxPorts
    int reads;                  // value read back
    int ticks;                  // scan ticks to run (no port opens)
    std::vector<int> lastPorts; // the last port numbers tried
};

class WrapTest : public LinkTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(WrapTest, PortsAreTriedInTurn) {
    const auto& c = GetParam();
    link->setMaxPorts(static_cast<uint8_t>(c.set));
    EXPECT_EQ(link->maxPorts(), c.reads);
    tick(1 + c.ticks);
    const std::vector<int> last(port->openAttempts.end() - c.lastPorts.size(),
                                port->openAttempts.end());
    EXPECT_EQ(last, c.lastPorts);
    EXPECT_EQ(link->portNumber(), c.lastPorts.back());
}

INSTANTIATE_TEST_SUITE_P(maxPorts, WrapTest,
                         ::testing::Values(WrapCase{31, 31, 33, {30, 31, 1, 2}},
                                           WrapCase{3, 3, 7, {1, 2, 3, 1, 2, 3, 1}},
                                           WrapCase{1, 1, 3, {1, 1, 1}},
                                           WrapCase{0, 1, 3, {1, 1, 1}},
                                           WrapCase{255, 255, 257, {254, 255, 1, 2}}));

TEST_F(LinkTest, MaxPortsLoweredBelowThePortInUseStaysInRange) {
    link->setMaxPorts(31);
    tick(21); // up to port 20
    ASSERT_EQ(link->portNumber(), 20);
    link->setMaxPorts(5);
    tick();
    EXPECT_EQ(link->portNumber(), 1); // 20 mod 5 + 1
}

struct FramingCase {
    const char* name;
    std::vector<std::string> chunks;
    Strings lines;
};

class FramingTest : public LinkTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(FramingTest, ReceivedCharactersBecomeLines) {
    connectOn(1);
    respond = false;
    for (const auto& c : GetParam().chunks)
        port->arrive(c);
    EXPECT_EQ(lines, GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(Chunks, FramingTest,
                         ::testing::Values(FramingCase{"split_across_arrivals",
                                                       {std::string("abc\r\nde"), "f\n"},
                                                       {"abc", "def"}},
                                           FramingCase{"several_in_one", {"a\nb\nc"}, {"a", "b"}},
                                           FramingCase{"empty_lines", {"\n\r\n"}, {"", ""}},
                                           FramingCase{"stray_crs", {"x\r\ry\r\n"}, {"xy"}},
                                           FramingCase{"no_lf_yet", {"abc", "def"}, {}},
                                           FramingCase{
                                               "eight_bit", {"\xb5\xff\x01\n"}, {"\xb5\xff\x01"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, EmptyLineAnswersTheOutstandingLine) {
    connectOn(1);
    respond = false;
    link->transmit("a");
    link->transmit("b");
    ASSERT_EQ(port->written(), Strings{"a\n"}) << "b waits for a's reply";
    port->arrive("\n");
    EXPECT_EQ(lines, Strings{""});
    EXPECT_EQ(port->written(), (Strings{"a\n", "b\n"}));
}

struct TransmitCase {
    const char* name;
    std::string text;
    Strings written;
};

class TransmitTest : public LinkTest, public ::testing::WithParamInterface<TransmitCase> {};

TEST_P(TransmitTest, TextIsCutIntoLinesWithoutCr) {
    connectOn(1);
    link->transmit(GetParam().text);
    deliver();
    EXPECT_EQ(port->written(), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TransmitTest,
    ::testing::Values(TransmitCase{"one_line", "get profile", {"get profile\n"}},
                      TransmitCase{"lf_kept", "get profile\n", {"get profile\n"}},
                      TransmitCase{"two_lines", "a\r\nb", {"a\n", "b\n"}},
                      TransmitCase{"cr_only", "set x\r1", {"set x1\n"}},
                      TransmitCase{"three_lines", "a\nb\nc\n", {"a\n", "b\n", "c\n"}},
                      TransmitCase{"empty", "", {"\n"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LinkTest, TransmitWithoutConnectionIsDropped) {
    port->openable = {2};
    respond = false;
    link->transmit("before");
    tick(3); // Disconnected, port 1 fails, port 2 opens
    link->transmit("scanning");
    tick(); // challenge
    link->transmit("awaiting answer");
    port->arrive("HPM-v1\n");
    respond = true;
    tick(3);
    ASSERT_TRUE(link->connected());
    EXPECT_EQ(port->written(), (Strings{"hpm\n", "hpm\n", "peaks\n"}));
}

TEST_F(LinkTest, ChallengeIsResentAtTheFirstTickAndOwnerLinesWaitForIt) {
    port->openable = {1};
    answers["id\n"] = "id:ZEPH 2 Way\n";
    size_t writesAtEstablished = 0;
    QObject::connect(link.get(), &SerialLink::established, [&] {
        link->transmit("id");
        writesAtEstablished = port->writes.size();
    });
    tick(4); // Disconnected, open, challenge, accepted
    ASSERT_TRUE(link->connected());
    EXPECT_EQ(writesAtEstablished, 1u);
    EXPECT_EQ(port->written(), Strings{"hpm\n"}) << "id waits: the challenge is outstanding";

    tick(); // the challenge is overdue and goes out again; its second answer frees the link
    EXPECT_EQ(port->written(), (Strings{"hpm\n", "hpm\n", "id\n"}));
    EXPECT_EQ(lines, (Strings{"HPM-v1", "id:ZEPH 2 Way"}));

    tick();
    EXPECT_EQ(port->written().back(), "peaks\n");
}

TEST_F(LinkTest, KeepAliveAtEveryTickWhileIdle) {
    connectOn(1);
    link->setKeepAlive("ping");
    for (int i = 1; i <= 5; ++i) {
        tick();
        EXPECT_EQ(port->written(), Strings(i, "ping\n")) << "tick " << i;
    }
    EXPECT_EQ(lines, Strings(5, "ok"));
    EXPECT_TRUE(link->connected());
}

TEST_F(LinkTest, QueuedLinesGoOutAsRepliesArriveWithoutWaitingForATick) {
    connectOn(1);
    respond = false;
    link->transmit("a\nb\nc");
    port->arrive("1\n");
    port->arrive("2\n");
    EXPECT_EQ(port->written(), (Strings{"a\n", "b\n", "c\n"}));
    port->arrive("3\n");
    EXPECT_EQ(port->written().size(), 3u) << "an empty queue waits for the tick's keep-alive";
}

// A line written between ticks is timed from its own write: a tick that comes while its
// reply is still on the way must not resend it (two lines in flight would pair every later
// reply with the wrong line).
TEST_F(LinkTest, LineWrittenBetweenTicksIsNotResentBeforeItsTimeOut) {
    connectOn(1);
    respond = false;
    tick(); // keep-alive at the tick
    const double tickTime = now;
    now = tickTime + 0.2;
    link->transmit("a\nb");
    port->arrive("1\n"); // answers the keep-alive: "a" goes out now, 0.2 s after the tick
    EXPECT_EQ(port->written(), (Strings{"peaks\n", "a\n"}));
    now = tickTime;
    tick(); // 0.25 s after the last tick, 0.05 s after "a"
    EXPECT_EQ(port->written(), (Strings{"peaks\n", "a\n"}));
    tick(); // now "a" is overdue
    EXPECT_EQ(port->written(), (Strings{"peaks\n", "a\n", "a\n"}));
}

// The link promises a resend about a quarter of a second after the write whose reply was
// lost, wherever the write fell between two ticks: the tick that checks a line comes one
// interval after it. Before, the ticks ran on their own beat, and a line written just
// after one was found not yet overdue at the next and waited for a second one.
TEST_F(LinkTest, LostReplyIsResentAQuarterSecondAfterItsWrite) {
    for (double offset : {0.001, 0.05, 0.2, 0.2489}) {
        SCOPED_TRACE(offset);
        connectOn(1);
        writeTimes.clear();
        tickWhenDue(); // a keep-alive, answered at once
        const double tickTime = now;
        now = tickTime + offset;
        dropped = {"get b\n", "get b\n"};
        link->transmit("get a\nget b\nget c");
        deliver(); // "get a" answered at once, "get b" goes out and its reply is lost
        ASSERT_EQ(port->written(), (Strings{"peaks\n", "get a\n", "get b\n"}));
        const double written = writeTimes.back();

        tickWhenDue();
        ASSERT_EQ(port->written().size(), 4u);
        EXPECT_EQ(port->written().back(), "get b\n");
        EXPECT_GE(writeTimes.back() - written, 0.25);
        EXPECT_LE(writeTimes.back() - written, 0.30);

        // The resend is lost too: the next one follows it by the same quarter second.
        tickWhenDue();
        ASSERT_EQ(port->written().size(), 6u);
        EXPECT_GE(writeTimes[4] - writeTimes[3], 0.25);
        EXPECT_LE(writeTimes[4] - writeTimes[3], 0.30);
        EXPECT_EQ(port->written(),
                  (Strings{"peaks\n", "get a\n", "get b\n", "get b\n", "get b\n", "get c\n"}))
            << "its answer frees the link for the next line";
        EXPECT_TRUE(link->connected());

        link->terminateSession();
        tick(); // Disconnected; the next round connects afresh
        port->writes.clear();
    }
}

// Three time-outs in a row still end the connection, each a quarter second after the
// write before it.
TEST_F(LinkTest, ThirdTimeOutAfterALineWrittenBetweenTicksEndsTheConnection) {
    connectOn(1);
    tickWhenDue();
    now += 0.1;
    respond = false;
    writeTimes.clear();
    link->transmit("get a");
    tickWhenDue();
    tickWhenDue();
    EXPECT_EQ(port->written(), (Strings{"peaks\n", "get a\n", "get a\n", "get a\n"}));
    ASSERT_EQ(writeTimes.size(), 3u);
    EXPECT_NEAR(writeTimes[1] - writeTimes[0], 0.25, 1e-9);
    EXPECT_NEAR(writeTimes[2] - writeTimes[1], 0.25, 1e-9);
    EXPECT_TRUE(link->connected());
    tickWhenDue();
    EXPECT_FALSE(link->connected());
    EXPECT_EQ(port->written().size(), 4u);
}

// What the message routing asks before it ends a read-back pass whose last reply went
// astray: the line awaited is the keep-alive, and nothing else waits.
TEST_F(LinkTest, AwaitingKeepAliveOnlyWhileThePollIsTheOneLineOut) {
    connectOn(1);
    respond = false;
    std::vector<bool> seen;
    QObject::connect(link.get(), &SerialLink::lineReceived,
                     [&](const std::string&) { seen.push_back(link->awaitingKeepAlive()); });
    EXPECT_FALSE(link->awaitingKeepAlive()) << "idle: nothing is awaited";
    link->transmit("get a\nget b");
    EXPECT_FALSE(link->awaitingKeepAlive());
    port->arrive("set a 1\n");
    port->arrive("bfm 0.5\n"); // an extra line: the link takes it for b's reply
    tick();                    // nothing queued, so the keep-alive goes out
    EXPECT_EQ(port->written(), (Strings{"get a\n", "get b\n", "peaks\n"}));
    EXPECT_TRUE(link->awaitingKeepAlive());
    link->transmit("get c"); // queued behind the poll
    EXPECT_FALSE(link->awaitingKeepAlive());
    port->arrive("set b 1\n"); // b's own reply, late: counted for the poll
    port->arrive("bfm 0.5\n");
    EXPECT_EQ(seen, (std::vector<bool>{false, false, false, false}));
    tick();
    port->arrive("bfm 0.5\n");
    EXPECT_EQ(seen.back(), true);
    EXPECT_FALSE(link->awaitingKeepAlive());
}

// Bytes that the device sent before the challenge (chatter from before the port was
// opened, or the rest of an earlier session) are no part of the answer.
TEST_F(LinkTest, InputFromBeforeTheChallengeIsDropped) {
    struct Case {
        const char* name;
        std::string announced;   // delivered after the port opened, before the challenge
        std::string unannounced; // waiting in the port when the challenge goes out
    };
    const Case cases[] = {
        {"half a line", "HPM", ""},
        {"lines and half a line", "bfm 0.1 out 0.2\nAudio", ""},
        {"waiting in the port", "", "set level 0l 3\nHP"},
        {"both", "xx\nyy", "zz"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_unique<FakeSerialPort>();
        port = p.get();
        link = std::make_unique<SerialLink>(std::move(p), [this] { return now; });
        link->setChallenge("hpm");
        link->setAnswer("HPM-v1");
        port->openable = {1};
        tick(2); // Disconnected, port 1 opens
        ASSERT_TRUE(port->isOpen());
        if (!c.announced.empty()) port->arrive(c.announced);
        port->arriveUnannounced(c.unannounced);
        tick(); // the challenge
        ASSERT_EQ(port->written(), Strings{"hpm\n"});
        port->arrive("HPM-v1\n");
        tick();
        EXPECT_TRUE(link->connected());
    }
}

// A device that goes away (cable pulled) ends the session at once, without waiting out
// the time-outs, and the scan goes on.
TEST_F(LinkTest, VanishedDeviceEndsTheSessionAtOnce) {
    port->openable = {1, 2};
    connectOn(1);
    respond = false;
    link->transmit("get a\nget b");
    port->openable.erase(1);
    port->lose();
    QCoreApplication::processEvents(); // the loss is handled once the seam's call is over
    EXPECT_FALSE(link->connected());
    EXPECT_EQ(events, Strings{std::to_string(ticks) + " Disconnected"}) << "no tick needed";
    EXPECT_EQ(link->interval(), 33);
    respond = true;
    tick(4); // the fourth is the new connection's first: the challenge goes again
    EXPECT_EQ(statuses(), (Strings{"Scanning Port 2..", "Scanning Port 2...", "Connected: "}));
    for (const auto& [number, data] : port->writes) {
        if (number == 2) {
            EXPECT_EQ(data, "hpm\n") << "the lines for the lost device went with it";
        }
    }
}

TEST_F(LinkTest, DeviceLostDuringTheHandshakeIsGivenUpAtTheNextTick) {
    port->openable = {1, 2};
    respond = false;
    tick(3); // Disconnected, open port 1, challenge
    port->lose();
    QCoreApplication::processEvents();
    tick();
    EXPECT_EQ(statuses().back(), "Scanning Port 2..") << "no six ticks of waiting";
}

TEST_F(LinkTest, SilenceMeansTwoResendsThenTheConnectionEnds) {
    port->openable = {3, 4};
    connectOn(3);
    respond = false;
    tick();
    link->transmit("queued");
    tick(2);
    EXPECT_EQ(port->written(), Strings(3, "peaks\n")) << "sent, then resent at two ticks";
    EXPECT_TRUE(link->connected());

    tick(); // third time-out
    EXPECT_FALSE(link->connected());
    EXPECT_FALSE(port->isOpen());
    EXPECT_EQ(port->written().size(), 3u);
    EXPECT_TRUE(events.empty());

    tick();
    EXPECT_EQ(events, Strings{std::to_string(ticks) + " Disconnected"});
    EXPECT_EQ(link->interval(), 33);
    respond = true;
    tick(3);
    EXPECT_EQ(statuses(), (Strings{"Scanning Port 4..", "Scanning Port 4...", "Connected: "}));
    tick();
    EXPECT_EQ(port->writes.back(), std::make_pair(4, std::string("hpm\n")))
        << "the queued line went with the lost connection";
}

TEST_F(LinkTest, AnyCharacterFromThePreampRestartsTheCount) {
    connectOn(1);
    respond = false;
    tick(3); // keep-alive and two resends
    port->arrive("b");
    tick();
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(port->written(), Strings(4, "peaks\n"));
    port->arrive("fm 1\n");
    EXPECT_EQ(lines, Strings{"bfm 1"});
}

TEST_F(LinkTest, LateReplyStillCountsAndTheLinkGoesOn) {
    connectOn(1);
    respond = false;
    tick(2); // keep-alive, one resend
    port->arrive("bfm 1\n");
    tick();
    EXPECT_EQ(port->written(), Strings(3, "peaks\n"));
    EXPECT_TRUE(link->connected());
}

enum class FailAt { Transmit, KeepAlive, Resend };

class WriteFailureTest : public LinkTest, public ::testing::WithParamInterface<FailAt> {};

TEST_P(WriteFailureTest, ClosesThePortAndTheNextTickRescans) {
    port->openable = {1, 2};
    connectOn(1);
    respond = false;
    if (GetParam() == FailAt::Resend) tick(); // keep-alive goes out, no reply
    port->failWrites = true;
    if (GetParam() == FailAt::Transmit)
        link->transmit("set x 1");
    else
        tick();
    EXPECT_FALSE(port->isOpen());
    events.clear();
    tick();
    EXPECT_EQ(events, Strings{std::to_string(ticks) + " Disconnected"});
    port->failWrites = false;
    tick();
    EXPECT_EQ(statuses(), Strings{"Scanning Port 2.."});
}

INSTANTIATE_TEST_SUITE_P(Writes, WriteFailureTest,
                         ::testing::Values(FailAt::Transmit, FailAt::KeepAlive, FailAt::Resend));

TEST_F(LinkTest, TerminateSessionRescansWithACleanHandshake) {
    port->openable = {3, 4};
    connectOn(3);
    respond = false;
    link->transmit("a");
    link->transmit("left in the queue");
    port->arrive("HPM"); // half a line from the old port
    link->terminateSession();
    EXPECT_FALSE(port->isOpen());
    EXPECT_TRUE(link->connected()) << "nothing else changes until the tick";

    tick();
    EXPECT_EQ(events.back(), std::to_string(ticks) + " Disconnected");
    tick(2); // open port 4, challenge
    ASSERT_EQ(port->writes.back(), std::make_pair(4, std::string("hpm\n")))
        << "the challenge, not a line queued for the old connection, goes first";
    port->arrive("HPM-v1\n");
    tick();
    EXPECT_TRUE(link->connected());
    EXPECT_EQ(link->portNumber(), 4);
}

TEST_F(LinkTest, PortLostWhileConnectedMeansDisconnectedAndANewScan) {
    port->openable = {1};
    connectOn(1);
    EXPECT_FALSE(link->portWentAway());
    port->openable.clear();
    port->close(); // the device went away under the link
    tick();
    EXPECT_FALSE(link->connected());
    EXPECT_TRUE(link->portWentAway()) << "told apart from a device that stopped answering";
    EXPECT_EQ(events, Strings{std::to_string(ticks) + " Disconnected"});
    tick(2);
    EXPECT_EQ(statuses(), (Strings{"Scanning Port 2..", "Scanning Port 3.."}));
}

struct LongLineCase {
    size_t length;
    bool delivered;
};

class LongLineTest : public LinkTest, public ::testing::WithParamInterface<LongLineCase> {};

TEST_P(LongLineTest, LongestLineIsDeliveredLongerOnesOnlyAnswer) {
    connectOn(1);
    respond = false;
    link->transmit("get big");
    link->transmit("next");
    const std::string text(GetParam().length, 'x');
    for (size_t at = 0; at < text.size(); at += 4096)
        port->arrive(text.substr(at, 4096));
    EXPECT_LE(link->bufferedChars(), hpm::LineFramer::kMaxLineLength);
    ASSERT_EQ(port->written(), Strings{"get big\n"});
    port->arrive("\n");
    EXPECT_EQ(port->written(), (Strings{"get big\n", "next\n"})) << "the line is a reply";
    if (GetParam().delivered)
        EXPECT_EQ(lines, Strings{text});
    else
        EXPECT_TRUE(lines.empty());
    port->arrive("ok\n");
    EXPECT_EQ(lines.back(), "ok") << "framing goes on after it";
    EXPECT_TRUE(link->connected());
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongLineTest,
                         ::testing::Values(LongLineCase{hpm::LineFramer::kMaxLineLength, true},
                                           LongLineCase{hpm::LineFramer::kMaxLineLength + 1, false},
                                           LongLineCase{1u << 20, false}));

TEST_F(LinkTest, EndlessLineWithoutLfKeepsTheBufferBounded) {
    connectOn(1);
    respond = false;
    const std::string chunk(1000, 'y');
    for (int i = 0; i < 1000; ++i) {
        port->arrive(chunk);
        ASSERT_LE(link->bufferedChars(), hpm::LineFramer::kMaxLineLength);
        if (i % 100 == 0) tick(); // characters keep coming, so no reply is missed
    }
    EXPECT_TRUE(link->connected());
    // No line ever ends, so the keep-alive is resent at every tick, and never given up.
    EXPECT_EQ(port->written(), Strings(10, "peaks\n"));
    EXPECT_TRUE(lines.empty());
}

TEST_F(LinkTest, TransmitFromTheLineHandlerGoesOutRightAfterIt) {
    connectOn(1);
    respond = false;
    link->transmit("get a");
    size_t writesInHandler = 0;
    QObject::connect(link.get(), &SerialLink::lineReceived, [&](const std::string& l) {
        if (l != "set a 1") return;
        link->transmit("get b");
        writesInHandler = port->writes.size();
    });
    port->arrive("set a 1\n");
    EXPECT_EQ(writesInHandler, 1u) << "only queued while the handler runs";
    EXPECT_EQ(port->written(), (Strings{"get a\n", "get b\n"}));
}

TEST_F(LinkTest, ReceivingGoesOnWithTheTimerStopped) {
    connectOn(1);
    respond = false;
    link->setEnabled(true);
    link->setEnabled(false);
    link->transmit("get x");
    port->arrive("set x 1\n");
    EXPECT_EQ(lines, Strings{"set x 1"});
    EXPECT_TRUE(port->isOpen());
}

TEST(SerialLinkLifetime, DestroyingTheLinkClosesItsPort) {
    auto p = std::make_unique<FakeSerialPort>();
    p->openable = {1};
    auto log = p->log;
    auto* raw = p.get();
    {
        SerialLink link(std::move(p), [] { return 0.0; });
        link.linkTick();
        link.linkTick();
        ASSERT_TRUE(raw->isOpen());
    }
    EXPECT_EQ(*log, (Strings{"open 1", "close 1", "destroyed"}));
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv); // for the timer and QSignalSpy::wait
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
