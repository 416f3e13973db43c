// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Which bound controls follow the values that Received stores, and in which order.
#include "common/Errors.h"
#include "settings_support.h"

#include <QComboBox>
#include <QLineEdit>

#include <map>
#include <memory>

namespace hpm {
namespace {

using test::RecordingSession;

// Every bindable value of every binder gets its own control, named after what it shows.
class BoundControlsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto bindMix = [&](const char* a, const char* b, auto binder) {
            const std::string s0 = a, s1 = b;
            std::vector<QWidget*> w;
            for (const std::string& src : {s0, s1})
                for (const char* end : {"Min", "Max"}) {
                    w.push_back(edit(src + end));
                    w.push_back(typeList(src + end + "type"));
                    w.push_back(edit(src + end + "fC"));
                    w.push_back(edit(src + end + "Q"));
                    w.push_back(edit(src + end + "dB"));
                }
            (settings.*binder)(w[0], w[1], w[2], w[3], w[4], w[5], w[6], w[7], w[8], w[9], w[10],
                               w[11], w[12], w[13], w[14], w[15], w[16], w[17], w[18], w[19],
                               "yes");
        };
        settings.setVolumeControls(edit("outMin"), edit("outMax"), edit("virtCent"), "yes");
        settings.setToneControls(edit("bassMin"), edit("bassMax"), edit("sv1fC"), edit("sv1Q"),
                                 edit("midMin"), edit("midMax"), edit("sv2fC"), edit("sv2Q"),
                                 edit("trebMin"), edit("trebMax"), "yes");
        bindMix("bridge", "face", &ProfileSettings::setBridgeFaceMixControls);
        bindMix("brfa", "mic", &ProfileSettings::setBridgeFaceMicMixControls);
        shownAfterBinding = Shown();
    }

    QWidget* edit(const std::string& name) {
        auto e = std::make_unique<QLineEdit>();
        QObject::connect(e.get(), &QLineEdit::textChanged, [this, name] { Changed(name); });
        return controls.emplace(name, std::move(e)).first->second.get();
    }

    QWidget* typeList(const std::string& name) {
        auto list = std::make_unique<QComboBox>();
        for (int t = 0; t < 8; ++t)
            list->addItem(QString::number(t), t);
        QObject::connect(list.get(), &QComboBox::currentIndexChanged,
                         [this, name] { Changed(name); });
        return controls.emplace(name, std::move(list)).first->second.get();
    }

    void Changed(const std::string& name) {
        changes.push_back(name);
        bridgeMinAtChange.push_back(settings.settings().bridgeFilt[0]);
    }

    // What each control shows: a text box its text, a list the item data of its selection.
    std::map<std::string, std::string> Shown() const {
        std::map<std::string, std::string> shown;
        for (const auto& [name, w] : controls) {
            if (auto* e = qobject_cast<QLineEdit*>(w.get()))
                shown[name] = e->text().toStdString();
            else if (auto* l = qobject_cast<QComboBox*>(w.get()))
                shown[name] = l->currentData().toString().toStdString();
        }
        return shown;
    }

    RecordingSession rs;
    std::map<std::string, std::unique_ptr<QWidget>> controls; // outlive the settings' slots
    ProfileSettings settings{rs.session};
    std::map<std::string, std::string> shownAfterBinding;
    std::vector<std::string> changes;
    std::vector<FilterRec> bridgeMinAtChange; // the record as each change saw it
};

struct FollowCase {
    std::string text;
    std::map<std::string, std::string> shown; // the controls that change, with their text
};

TEST_F(BoundControlsTest, ControlsFollowStoredValuesOnlyWithDocontrol) {
    const std::vector<FollowCase> cases = {
        {"set level 4,-40,-10", {{"outMin", "-40"}, {"outMax", "-10"}}},
        {"set level 5l-3", {{"bassMin", "-3"}}},
        {"set level 7h2.5", {{"trebMax", "2.5"}}},
        {"set level 0,1,2\nset level 1,3,4",
         {{"bridgeMin", "1"}, {"bridgeMax", "2"}, {"faceMin", "3"}, {"faceMax", "4"}}},
        {"set level 2,5,6 set level 3,7,8",
         {{"brfaMin", "5"}, {"brfaMax", "6"}, {"micMin", "7"}, {"micMax", "8"}}},
        {"set virtcent 0.25", {{"virtCent", "0.25"}}},
        {"set svfilt 1f250\nset svfilt 1q0.707\nset svfilt 2f4000\nset svfilt 2q1.41",
         {{"sv1fC", "250"}, {"sv1Q", "0.707"}, {"sv2fC", "4000"}, {"sv2Q", "1.41"}}},
        {"set filter 0,0,4,2500,1.41,-3",
         {{"bridgeMintype", "4"},
          {"bridgeMinfC", "2500"},
          {"bridgeMinQ", "1.41"},
          {"bridgeMindB", "-3"}}},
        {"set filter 1,4t6\nset filter 1,4f90\nset filter 1,4q2\nset filter 1,4d-1",
         {{"faceMaxtype", "6"}, {"faceMaxfC", "90"}, {"faceMaxQ", "2"}, {"faceMaxdB", "-1"}}},
        // Set 2 is bridge+face, set 3 the microphone.
        {"set filter 2,0f100\nset filter 3,4d6", {{"brfaMinfC", "100"}, {"micMaxdB", "6"}}},
        // Positions between the ends, the final set, svfilt 0 and everything else have no
        // control.
        {"set filter 0,2,1,2,3,4\nset filter 4,0,1,2,3,4\nset filter 9,3t5\nset svfilt 0f9\n"
         "set codec daclev 3\nset battsplit 2\nset label 1 x\nset level 9,1,2",
         {}},
    };
    const std::string zeros = ProfileSettings(rs.session).allSettingsText() + "set virtcent 0\n";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        settings.received(c.text, false);
        EXPECT_EQ(Shown(), shownAfterBinding) << "a command from the PC touched a control";
        settings.received(c.text, true);
        auto want = shownAfterBinding;
        for (const auto& [name, text] : c.shown)
            want[name] = text;
        EXPECT_EQ(Shown(), want);
        // Back to the values of a new record, which the controls showed after binding.
        settings.received(zeros, true);
        ASSERT_EQ(Shown(), shownAfterBinding);
    }
}

// The four values of a filter line are all stored before the first control hears of any.
TEST_F(BoundControlsTest, FilterControlsFollowAfterAllFourValues) {
    changes.clear();
    bridgeMinAtChange.clear();
    settings.received("set filter 0,0,5,300,0.5,-6", true);
    EXPECT_EQ(changes, (std::vector<std::string>{"bridgeMintype", "bridgeMinfC", "bridgeMinQ",
                                                 "bridgeMindB"}));
    const FilterRec stored{5, 300, 0.5, -6};
    EXPECT_EQ(bridgeMinAtChange, std::vector<FilterRec>(4, stored));
}

// The low end is stored and shown before the high end is read: an unreadable high end
// leaves the low end applied, on the record and on its control.
TEST_F(BoundControlsTest, LevelLowIsShownBeforeHighIsRead) {
    EXPECT_THROW(settings.received("set level 4,-3," + std::string(300, '9'), true), OverflowError);
    auto want = shownAfterBinding;
    want["outMin"] = "-3";
    EXPECT_EQ(Shown(), want);
}

TEST_F(BoundControlsTest, DestroyedControlIsSkipped) {
    controls.erase("outMin");
    settings.received("set level 4,-1,-2", true);
    EXPECT_EQ(Shown().at("outMax"), "-2");
    EXPECT_EQ(settings.settings().levels[4].low, -1);
}

} // namespace
} // namespace hpm
