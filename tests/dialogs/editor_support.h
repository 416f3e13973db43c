// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// An editor dialog over a session whose link is a recorder: what the dialog sends is kept
// line by line, and the three profiles hold known, distinct values.
#include "EventLoop.h"
#include "dialogs/DecibelSlider.h"
#include "dialogs/EditorDialog.h"
#include "session/PreampSession.h"
#include "settings/ProfileSettings.h"

#include <QTabBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace hpm::test {

class EditorFixture : public ::testing::Test {
protected:
    void SetUp() override {
        session.modelImage = 3;
        session.replaceProfiles();
        session.activeProfile = 1;
        session.send = [this](const std::string& text) {
            std::istringstream in(text);
            for (std::string line; std::getline(in, line);) {
                if (!line.empty() && line.back() == '\r') line.pop_back();
                if (!line.empty()) sent.push_back(line);
            }
        };
    }

    // Puts the same commands into a profile with distinct values per profile.
    void fill(int profile, const std::string& text) {
        session.profiles[static_cast<size_t>(profile)]->received(text, true);
    }
    ProfileSettings& profile(int i) { return *session.profiles[static_cast<size_t>(i)]; }

    // Shows the dialog as the main window does (window-modal) and clears the record.
    template <typename D> std::unique_ptr<D> open() {
        auto d = std::make_unique<D>(session);
        d->open();
        return d;
    }
    // Lines sent since the last call.
    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(sent);
        return out;
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> out;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty()) out.push_back(line);
        }
        return out;
    }
    // What Apply sends up to its "saveall"; the check's requests follow it.
    static std::vector<std::string> UpToSaveall(std::vector<std::string> lines) {
        const auto it = std::find(lines.begin(), lines.end(), "saveall");
        if (it != lines.end()) lines.erase(it + 1, lines.end());
        return lines;
    }
    static void selectTab(EditorDialog& d, int tab) { d.profileTabs()->setCurrentIndex(tab); }

    PreampSession session;
    std::vector<std::string> sent;
};

} // namespace hpm::test
