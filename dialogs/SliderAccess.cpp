// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SliderAccess.h"

#include "NumberText.h"
#include "usrSlider_dB.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QGroupBox>
#include <QSlider>
#include <QStringList>

namespace hpm {

namespace {

// The track's owner: the track sits in the control's frame.
usrSlider_dB* ownerOf(QObject* object) {
    auto* track = qobject_cast<QSlider*>(object);
    if (!track || !track->parentWidget()) return nullptr;
    auto* owner = qobject_cast<usrSlider_dB*>(track->parentWidget()->parentWidget());
    return owner && owner->track() == track ? owner : nullptr;
}

// The first words of a caption, the ones that tell the group: "Midrange Control" is
// "Midrange", "Face Parameters (Intention: ...)" is "Face", "Volume Level" is "Volume".
QString groupWord(QString caption) {
    caption.remove(QLatin1Char('&'));
    for (const char* cut : {" (", " Parameters", " Control", " Level", " Mix Controls"}) {
        const qsizetype at = caption.indexOf(QLatin1String(cut));
        if (at > 0) caption.truncate(at);
    }
    return caption.trimmed();
}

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

class FaderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    FaderAccessible(QSlider* track, usrSlider_dB* owner)
        : QAccessibleWidget(track, QAccessible::Slider), owner_(owner) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? SliderAccessibleName(*owner_)
                                                        : widget()->accessibleName();
        case QAccessible::Value:
            return SliderValueText(*owner_);
        default:
            return QAccessibleWidget::text(t);
        }
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QVariant currentValue() const override { return owner_->Value(); }
    void setCurrentValue(const QVariant& value) override {
        bool ok = false;
        const double v = value.toDouble(&ok);
        if (ok && widget()->isEnabled()) owner_->setValue(v); // as the player's own move
    }
    QVariant maximumValue() const override { return owner_->Maximum(); }
    QVariant minimumValue() const override { return owner_->Minimum(); }
    QVariant minimumStepSize() const override { return owner_->SmallChange(); }

private:
    usrSlider_dB* owner_;
};

QAccessibleInterface* faderAccessible(const QString& className, QObject* object) {
    if (className != QLatin1String("QSlider")) return nullptr;
    if (usrSlider_dB* owner = ownerOf(object))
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

QString SliderAccessibleName(const usrSlider_dB& slider) {
    if (!slider.accessibleName().isEmpty()) return slider.accessibleName();
    const QString title = slider.Title();
    QString group;
    for (const QWidget* w = slider.parentWidget(); w && group.isEmpty(); w = w->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(w))
            group = groupWord(box->title());
        else if (w->isWindow())
            group = groupWord(w->windowTitle());
    }
    if (group.isEmpty()) return title;
    // "Bass Min" in the bass frame is already the bass's own.
    if (title.startsWith(group + QLatin1Char(' ')))
        return group + QLatin1Char(' ') + lowerTitle(title.mid(group.size() + 1));
    return group + QLatin1Char(' ') + lowerTitle(title);
}

QString SliderValueText(const usrSlider_dB& slider) {
    const QString number = QString::fromLatin1(NumberText(slider.Value()));
    if (slider.UnitName().isEmpty()) {
        // A Q has no unit: it is told as what it is.
        const QString title = slider.Title();
        return title.startsWith(QLatin1Char('Q')) ? QStringLiteral("Q ") + number : number;
    }
    return number + QLatin1Char(' ') + slider.UnitName();
}

} // namespace hpm
