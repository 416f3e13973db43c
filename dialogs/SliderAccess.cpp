// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/SliderAccess.h"

#include "common/qt/ShownNumber.h"
#include "dialogs/DecibelSlider.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QGroupBox>
#include <QSlider>
#include <QStringList>

namespace hpm {

namespace {

// The track's owner: the track sits in the control's frame.
DecibelSlider* ownerOf(QObject* object) {
    auto* track = qobject_cast<QSlider*>(object);
    if (!track || !track->parentWidget()) return nullptr;
    auto* owner = qobject_cast<DecibelSlider*>(track->parentWidget()->parentWidget());
    return owner && owner->track() == track ? owner : nullptr;
}

} // namespace

QString GroupWord(QString caption) {
    caption.remove(QLatin1Char('&'));
    for (const char* cut : {" (", " Parameters", " Control", " Level", " Mix Controls"}) {
        const qsizetype at = caption.indexOf(QLatin1String(cut));
        if (at > 0) caption.truncate(at);
    }
    return caption.trimmed();
}

namespace {

// "Minimum" reads "minimum" after a group word; a "Q" stays a "Q".
QString lowerTitle(const QString& title) {
    QStringList words = title.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString& w : words) {
        if (w == QLatin1String("Min")) w = QStringLiteral("Minimum");
        if (w == QLatin1String("Max")) w = QStringLiteral("Maximum");
        if (w != QLatin1String("Q")) w = w.toLower();
    }
    return words.join(QLatin1Char(' '));
}

// A screen reader reads a slider's value as a bare number, rounded to the decimals its
// step suggests ("-17.8" for -17.75 on a grid of 0.25), and without the unit: Qt 6.4
// cannot hand it a text for the value. A spin button's value it reads as the button's
// text, so the track is one to it, with the value and its unit as that text ("-17.75
// dB"), read once with the focus and once for each move.
class FaderAccessible : public QAccessibleWidget,
                        public QAccessibleValueInterface,
                        public QAccessibleTextInterface {
public:
    FaderAccessible(QSlider* track, DecibelSlider* owner)
        : QAccessibleWidget(track, QAccessible::SpinBox), owner_(owner) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? SliderAccessibleName(*owner_)
                                                        : widget()->accessibleName();
        case QAccessible::Value:
            return SliderValueText(*owner_);
        case QAccessible::Description:
            // Not the tool tip, which repeats the value.
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return owner_->value(); }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double v = value.toDouble(&ok);
        // As the player's own move: onto the track's grid, within its range.
        if (ok && widget()->isEnabled()) owner_->setValue(owner_->trackValue(v));
    }
    QVariant maximumValue() const override { return owner_->maximum(); }
    QVariant minimumValue() const override { return owner_->minimum(); }
    QVariant minimumStepSize() const override { return owner_->smallChange(); }

    // The text: the value as read out, no selection, no cursor.
    QString text(int start, int end) const override {
        return SliderValueText(*owner_).mid(start, end - start);
    }
    int characterCount() const override { return int(SliderValueText(*owner_).size()); }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    DecibelSlider* owner_;
};

QAccessibleInterface* faderAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QSlider")) return nullptr;
    if (DecibelSlider* owner = ownerOf(object))
        return new FaderAccessible(static_cast<QSlider*>(object), owner);
    return nullptr;
}

} // namespace

void InstallSliderAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(faderAccessible);
        return true;
    }();
    (void)installed;
}

QString SliderAccessibleName(const DecibelSlider& slider) {
    if (!slider.accessibleName().isEmpty()) return slider.accessibleName();
    const QString title = slider.title();
    QString group;
    for (const QWidget* w = slider.parentWidget(); w && group.isEmpty(); w = w->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            group = GroupWord(box->title());
        else if (w->isWindow())
            group = GroupWord(w->windowTitle());
    }
    if (group.isEmpty()) return title;
    // "Bass Min" in the bass frame is already the bass's own.
    if (title.startsWith(group + QLatin1Char(' ')))
        return group + QLatin1Char(' ') + lowerTitle(title.mid(group.size() + 1));
    return group + QLatin1Char(' ') + lowerTitle(title);
}

QString SliderValueText(const DecibelSlider& slider) {
    const QString number = ShownNumber(slider.value());
    QString text = number + QLatin1Char(' ') + slider.unitName();
    if (slider.unitName().isEmpty()) {
        // A Q has no unit: it is told as what it is.
        const QString title = slider.title();
        text = title.startsWith(QLatin1Char('Q')) ? QStringLiteral("Q ") + number : number;
    }
    // A value held beyond the track is told as such, as the mark beside it shows.
    return slider.holdsValueBeyondRange()
               ? text + QCoreApplication::translate("SliderAccess", ", beyond the slider")
               : text;
}

} // namespace hpm
