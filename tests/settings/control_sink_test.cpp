// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings core tells its sink which bindable value Received stored, without any
// widget: the contract that the binding library builds on.
#include "settings/ControlSink.h"
#include "settings_support.h"

#include <memory>
#include <utility>
#include <vector>

namespace hpm {
namespace {

using Kind = BoundField::Kind;
using Report = std::pair<BoundField, double>;

class RecordingSink : public ControlSink {
public:
    explicit RecordingSink(std::vector<Report>& out) : out_(out) {}
    void show(const BoundField& field, double value) override { out_.emplace_back(field, value); }

private:
    std::vector<Report>& out_;
};

TEST(ControlSink, ReceivesEveryBindableValueInOrderOnlyWithDocontrol) {
    test::RecordingSession rs;
    ProfileSettings settings(rs.session);
    std::vector<Report> reports;
    settings.setControlSink(std::make_unique<RecordingSink>(reports));

    const std::string text = "set level 3,-6,-2\nset filter 2,4,5,300,0.5,-6\nset svfilt 2q0.7\n"
                             "set virtcent 0.25\nset level 6h1\nset filter 1,0d-3\n"
                             // no control shows these
                             "set filter 4,1,1,2,3,4\nset codec daclev 3\nset label 1 x\n";
    settings.received(text, false);
    EXPECT_TRUE(reports.empty()) << "a value from the user went back to the controls";

    settings.received(text, true);
    const std::vector<Report> want = {
        {{Kind::Level, 3, 0}, -6},     {{Kind::Level, 3, 1}, -2},
        {{Kind::FilterType, 2, 4}, 5}, {{Kind::FilterFreq, 2, 4}, 300},
        {{Kind::FilterQ, 2, 4}, 0.5},  {{Kind::FilterdB, 2, 4}, -6},
        {{Kind::SvQ, 2, 0}, 0.7},      {{Kind::VirtCent, 0, 0}, 0.25},
        {{Kind::Level, 6, 1}, 1},      {{Kind::FilterdB, 1, 0}, -3},
    };
    EXPECT_EQ(reports, want);
}

} // namespace
} // namespace hpm
