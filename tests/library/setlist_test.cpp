// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Set lists: songs keep their order (an entry may come twice), every change is written
// whole, a song whose entry is gone or damaged stays and says why, and a file that is not
// a set list is refused with a reason.
#include "library/ProfileLibrary.h"
#include "library/SetList.h"
#include "profile_support.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace hpm;
using hpm::test::DistinctRecord;

namespace {

class SetListTest : public testing::Test {
protected:
    QTemporaryDir dir;
    ProfileLibrary library{dir.path()};
    SetLists lists{dir.path()};
};

TEST_F(SetListTest, SongsKeepTheirOrderThroughEveryChange) {
    lists.create(QStringLiteral("  Friday / Club  ")); // trimmed; a slash stays in the name
    const QString name = QStringLiteral("Friday / Club");
    lists.addSong(name, {QStringLiteral("Fingerstyle"), QStringLiteral("capo 2")});
    lists.addSong(name, {QStringLiteral("Slide"), {}});
    lists.addSong(name, {QStringLiteral("Fingerstyle"), QStringLiteral("encore")}); // twice
    lists.addSong(name, {QStringLiteral("Strumming"), {}}, 0);
    lists.moveSong(name, 3, 1);
    lists.removeSong(name, 2);
    const SetList expected{name,
                           {{QStringLiteral("Strumming"), {}},
                            {QStringLiteral("Fingerstyle"), QStringLiteral("encore")},
                            {QStringLiteral("Slide"), {}}}};
    EXPECT_EQ(lists.load(name), expected);
    EXPECT_EQ(SetLists::parse(SetLists::serialize(expected)), expected);
    // The name never becomes a path: the file stays in the set lists' folder.
    EXPECT_TRUE(lists.pathOf(name).startsWith(lists.folder() + QLatin1Char('/')));
    EXPECT_EQ(QDir(lists.folder()).entryList(QDir::Files).size(), 1);

    lists.create(QStringLiteral("acoustic night"));
    EXPECT_EQ(lists.names(), (QStringList{QStringLiteral("acoustic night"), name}));
    lists.rename(QStringLiteral("acoustic night"), QStringLiteral("Encore Église"));
    EXPECT_EQ(lists.names(), (QStringList{QStringLiteral("Encore Église"), name}));
    lists.remove(QStringLiteral("Encore Église"));
    EXPECT_EQ(lists.names(), QStringList{name});
}

TEST_F(SetListTest, RefusalsSayWhyAndChangeNothing) {
    lists.create(QStringLiteral("Gig"));
    lists.addSong(QStringLiteral("Gig"), {QStringLiteral("A"), {}});
    lists.create(QStringLiteral("Other"));
    const QByteArray before = SetLists::serialize(lists.load(QStringLiteral("Gig")));
    const std::function<void()> refused[] = {
        [&] { lists.create(QStringLiteral("Gig")); },
        [&] { lists.create(QStringLiteral("   ")); },
        [&] { lists.rename(QStringLiteral("Gig"), QStringLiteral("Other")); },
        [&] { lists.moveSong(QStringLiteral("Gig"), 0, 1); },
        [&] { lists.removeSong(QStringLiteral("Gig"), -1); },
        [&] {
            lists.addSong(QStringLiteral("Gig"), {QStringLiteral("B"), {}}, 5);
        },
        [&] { lists.load(QStringLiteral("Nowhere")); },
        [&] { lists.remove(QStringLiteral("Nowhere")); },
    };
    for (size_t i = 0; i < std::size(refused); ++i) {
        SCOPED_TRACE(i);
        EXPECT_THROW(refused[i](), LibraryError);
    }
    EXPECT_EQ(SetLists::serialize(lists.load(QStringLiteral("Gig"))), before);
}

TEST_F(SetListTest, FilesThatAreNotSetListsAreRefused) {
    const char* const notSetLists[] = {
        "",
        "not json",
        "[]",
        R"({"format":"something-else","version":1,"name":"x","songs":[]})",
        R"({"format":"harlowe-preamp-setlist","version":2,"name":"x","songs":[]})",
        R"({"format":"harlowe-preamp-setlist","version":1,"songs":[]})",
        R"({"format":"harlowe-preamp-setlist","version":1,"name":" ","songs":[]})",
        R"({"format":"harlowe-preamp-setlist","version":1,"name":"x","songs":{}})",
        R"({"format":"harlowe-preamp-setlist","version":1,"name":"x","songs":[3]})",
        R"({"format":"harlowe-preamp-setlist","version":1,"name":"x","songs":[{"entry":1}]})",
        R"({"format":"harlowe-preamp-setlist","version":1,"name":"x","songs":[{"entry":"a","notes":[]}]})",
    };
    for (const char* text : notSetLists) {
        SCOPED_TRACE(text);
        EXPECT_THROW(SetLists::parse(QByteArray(text)), LibraryError);
    }
    // Damaged on disk: loading says so, and the list of names still shows it.
    ASSERT_TRUE(QDir().mkpath(lists.folder()));
    QFile damaged(lists.pathOf(QStringLiteral("Broken")));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("{\"format\":");
    damaged.close();
    try {
        lists.load(QStringLiteral("Broken"));
        ADD_FAILURE() << "a damaged set list was read";
    } catch (const LibraryError& e) {
        EXPECT_TRUE(e.text().contains(QStringLiteral("damaged"))) << e.text().toStdString();
    }
    EXPECT_EQ(lists.names(), QStringList{QStringLiteral("Broken")});
}

// A file copied or renamed outside the program still names the list it was made from:
// the list goes by the file's name, so that every listed name opens and a change to it
// lands in its own file.
TEST_F(SetListTest, AFileCopiedUnderAnotherNameGoesByItsFileName) {
    lists.create(QStringLiteral("Friday"));
    lists.addSong(QStringLiteral("Friday"), {QStringLiteral("Slide"), QStringLiteral("capo 2")});
    ASSERT_TRUE(QFile::copy(lists.pathOf(QStringLiteral("Friday")),
                            lists.pathOf(QStringLiteral("Saturday"))));

    EXPECT_EQ(lists.names(), (QStringList{QStringLiteral("Friday"), QStringLiteral("Saturday")}));
    const SetList saturday = lists.load(QStringLiteral("Saturday"));
    EXPECT_EQ(saturday, (SetList{QStringLiteral("Saturday"),
                                 {{QStringLiteral("Slide"), QStringLiteral("capo 2")}}}));
    lists.addSong(QStringLiteral("Saturday"), {QStringLiteral("Encore"), {}});
    EXPECT_EQ(lists.load(QStringLiteral("Saturday")).songs.size(), 2u);
    EXPECT_EQ(lists.load(QStringLiteral("Friday")).songs.size(), 1u);
}

TEST_F(SetListTest, SongsWhoseEntryIsGoneOrDamagedStayAndSayWhy) {
    library.add(QStringLiteral("Good"), DistinctRecord(3), {});
    library.add(QStringLiteral("Spoilt"), DistinctRecord(2), {});
    QFile spoilt(library.find(QStringLiteral("Spoilt"))->profilePath);
    ASSERT_TRUE(spoilt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    spoilt.write("cut off");
    spoilt.close();
    const SetList list{QStringLiteral("Gig"),
                       {{QStringLiteral("Good"), {}},
                        {QStringLiteral("Gone"), {}},
                        {QStringLiteral("Spoilt"), {}},
                        {QStringLiteral("Good"), {}}}};
    const std::vector<ResolvedSong> songs = SetLists::resolve(list, library);
    ASSERT_EQ(songs.size(), 4u);
    EXPECT_TRUE(songs[0].entry && songs[3].entry);
    EXPECT_EQ(songs[0].entry->name, QStringLiteral("Good"));
    EXPECT_EQ(songs[0].entry->model, 3);
    EXPECT_FALSE(songs[1].entry);
    EXPECT_FALSE(songs[1].missing.isEmpty());
    EXPECT_FALSE(songs[2].entry);
    EXPECT_FALSE(songs[2].missing.isEmpty());
}

} // namespace
