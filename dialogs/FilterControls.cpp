// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/FilterControls.h"

#include "common/qt/WidgetHelpers.h"
#include "settings/PreampSettings.h"
#include "settings/ProfileSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QVariant>

namespace hpm {

// Each entry's item data holds its type code, and the rows follow kShownOrder rather than code
// order, so callers must read the code from the item data and never from the row number. The
// English name is translated in the context "FilterType", the same context FilterTypeLabel uses,
// so the list and the label give a code the same text.
QComboBox* MakeFilterTypeList(const QString& objectName, QWidget* parent) {
    // "Not Used" first, then the types in the order of their codes.
    static constexpr int kShownOrder[] = {kNotUsed, kLowPass,      kHighPass, kBandPass,
                                          kNotch,   kParametricEq, kLowShelf, kHighShelf};
    auto* list = new QComboBox(parent);
    list->setObjectName(objectName);
    for (int code : kShownOrder) {
        const std::string_view name = FilterTypeName(code);
        list->addItem(QCoreApplication::translate("FilterType", name.data()), code);
    }
    // Adding the first item selects it; going back to -1 leaves the list blank until binding gives
    // it a value, and SelectedTypeCode reports none meanwhile.
    list->setCurrentIndex(-1);
    DescribeByCurrentEntry(list);
    return list;
}

QString FilterTypeLabel(int code) {
    const std::string_view name = FilterTypeName(code);
    // A code FilterTypeName has no name for gives an empty QString, not a translation of an empty
    // string.
    return name.empty() ? QString() : QCoreApplication::translate("FilterType", name.data());
}

std::optional<int> SelectedTypeCode(const QComboBox* list) {
    const int index = list->currentIndex();
    // Both a blank list (index -1) and an entry whose data is not an integer give none, so a
    // caller sends nothing.
    if (index < 0) return std::nullopt;
    bool ok = false;
    const int code = list->itemData(index).toInt(&ok);
    if (!ok) return std::nullopt;
    return code;
}

std::array<int, 2> FilterTypeCodes(const ProfileSettings& s, int set) {
    // Only sets 0 to 3 are read; for example set 4 or -1 gives {-1, -1} without touching the
    // profile.
    if (set < 0 || set > 3) return {-1, -1};
    const auto filters = s.settings().filterSet(set);
    // Entries 0 and 4 of the set are the two knob positions.
    return {int(filters[0].filterType), int(filters[4].filterType)};
}

std::pair<std::string, std::string> FilterTypeCommands(int set, const std::array<int, 2>& codes) {
    const std::string prefix = "set filter " + std::to_string(set);
    // Example: set 2 with codes {1, 5} gives "set filter 2,0t1" and "set filter 2,4t5".
    return {prefix + ",0t" + std::to_string(codes[0]), prefix + ",4t" + std::to_string(codes[1])};
}

DecibelSlider::Config LevelSliderConfig() {
    DecibelSlider::Config c;
    c.title = QCoreApplication::translate("FilterControls", "Level");
    return c;
}

DecibelSlider::Config FreqSliderConfig(double min, double max, double ticks, int shownValue) {
    DecibelSlider::Config c;
    c.min = min;
    c.max = max;
    // Step 10 and page 100 make the 10 Hz grid and 100 Hz page that the header promises.
    c.small = 10;
    c.large = 100;
    c.ticks = ticks;
    c.title = QCoreApplication::translate("FilterControls", "Frequency");
    c.units = QStringLiteral("Hz");
    c.value = shownValue;
    return c;
}

DecibelSlider::Config FreqSliderConfig(int shownValue) {
    // The default range is 350 to 24000 Hz, with a tick every 500 Hz.
    return FreqSliderConfig(350, 24000, 500, shownValue);
}

DecibelSlider::Config QSliderConfig(const char* title) {
    DecibelSlider::Config c;
    c.min = 0.07;
    c.max = 14.14;
    c.small = 0.001;
    c.ticks = 1;
    c.title = QCoreApplication::translate("FilterControls", title);
    // Q has no unit, so the unit text stays empty.
    c.units = QString();
    c.value = -707;
    return c;
}

DecibelSlider::Config PowerSliderConfig() {
    DecibelSlider::Config c;
    c.title = QCoreApplication::translate("FilterControls", "Power");
    return c;
}

} // namespace hpm
