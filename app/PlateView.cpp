// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlateView.h"

#include "app/HitBox.h"
#include "app/LevelMeter.h"
#include "app/artwork/Artwork.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace hpm {

namespace {

using mainwindow::HitBox;

struct PartRow {
    PlateView::Part part;
    const char* name;
    QRect rect;
    const char* toolTip;
    const char* accessibleName;
    const char* description;
    HitBox::Outline outline;
};

// Tab visits the parts in this order.
const PartRow kParts[] = {
    {PlateView::Part::Usb, "hitBoxUSB", PlateLayout::Usb,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Click here for a popup menu"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "USB socket"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Opens the menu: profiles, traffic, exit"),
     HitBox::Outline::Box},
    {PlateView::Part::MixB_F, "hitBoxMixB_F", PlateLayout::MixB_F,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Click here to adjust Bridge/Face Mix parameters"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Bridge/Face mix"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Opens the Bridge/Face mix editor"),
     HitBox::Outline::Round},
    {PlateView::Part::Led, "hitBoxLED", PlateLayout::Led,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Hover here to see Information"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Status light"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Peak levels and battery"), HitBox::Outline::Round},
    {PlateView::Part::Volume, "hitBoxVolume", PlateLayout::Volume,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Click here to adjust Volume Control parameters."),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Volume"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Opens the Volume editor"), HitBox::Outline::Round},
    {PlateView::Part::MixOrCurve, "hitBoxMixOrCurve", PlateLayout::MixOrCurve,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Click here to adjust <THIS> parameters"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Midrange curve"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Opens the Midrange curve editor"),
     HitBox::Outline::Round},
    {PlateView::Part::Tone, "hitBoxTone", PlateLayout::Tone,
     QT_TRANSLATE_NOOP("hpm::PlateView", "Click here to adjust Tone Control parameters"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Tone"),
     QT_TRANSLATE_NOOP("hpm::PlateView", "Opens the Tone editor"), HitBox::Outline::Box},
};

QRect scaled(const QRect& r, double scale) {
    const auto at = [scale](int v) { return int(std::lround(v * scale)); };
    return QRect(QPoint(at(r.left()), at(r.top())), QPoint(at(r.right() + 1), at(r.bottom() + 1)))
        .adjusted(0, 0, -1, -1);
}

} // namespace

PlateView::PlateView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("plateView"));
    // A picture of the preamp as it is built: a right-to-left language does not move its
    // knobs, nor turn its meters round (the strip below inherits this).
    setLayoutDirection(Qt::LeftToRight);
    setMouseTracking(true);
    setGeometry(0, 0, PlateLayout::Width, PlateLayout::Height);
    QWidget* previous = nullptr;
    for (const PartRow& row : kParts) {
        auto* box = new HitBox(this);
        box->setObjectName(QString::fromLatin1(row.name));
        box->setGeometry(row.rect);
        box->setToolTip(tr(row.toolTip));
        box->setAccessibleName(tr(row.accessibleName));
        box->setAccessibleDescription(tr(row.description));
        box->setOutline(row.outline);
        parts_[static_cast<size_t>(row.part)] = box;
        if (row.part != Part::Led) { // the LED only shows; a click on it does nothing
            box->onClick = [this, part = row.part](const QPoint& at) {
                emit partClicked(part, at);
            };
            box->setClickable(true);
        }
        if (previous) QWidget::setTabOrder(previous, box);
        previous = box;
    }
    part(Part::Usb)->setOpensMenu(true);
    HitBox* led = part(Part::Led);
    led->onMouseMove = [this] { emit infoWanted(true); };
    // With the keyboard the LED shows its information while it has the focus.
    // A screen reader hears the numbers with it: its description holds them, brought up to
    // date as the focus comes (before the reader asks for it).
    led->onFocusChange = [this, led](bool focused) {
        led->setAccessibleDescription(
            focused ? tr("Peak levels and battery: %1").arg(levelStrip_->allSpoken())
                    : tr("Peak levels and battery"));
        emit infoWanted(focused);
    };

    // The live status in sight on the wood below the plate, beside the information frame.
    levelStrip_ = new LevelStrip(this);
    levelStrip_->setGeometry(PlateLayout::StatusStrip);
    QWidget::setTabOrder(previous, levelStrip_->mixed());
    hide();
}

void PlateView::layOut(double scale, const QSize& area, int stripRight) {
    setGeometry(QRect(QPoint(0, 0), area));
    // The focus mark keeps its width on a smaller plate; the box grows by what the mark
    // would have shrunk, so that it stays off what the part shows (the socket's caption).
    const int grow = int(std::ceil(HitBox::MarkWidth * (1 - scale)));
    for (const PartRow& row : kParts)
        part(row.part)->setGeometry(scaled(row.rect, scale).adjusted(-grow, -grow, grow, grow));
    // The meters take the wood up to stripRight, and at least the height their font needs.
    const QRect strip = scaled(PlateLayout::StatusStrip, scale);
    const int stripHeight = std::max(strip.height(), levelStrip_->sizeHint().height());
    levelStrip_->setGeometry(strip.left(), area.height() - stripHeight - 4,
                             stripRight - strip.left(), stripHeight);
}

void PlateView::nameRightKnobFor(int picture) {
    if (picture != 2 && picture != 3) return;
    const QString name = picture == 3 ? tr("Bridge+Face/Microphone mix") : tr("Midrange curve");
    part(Part::MixOrCurve)->setAccessibleName(name);
    part(Part::MixOrCurve)->setAccessibleDescription(tr("Opens the %1 editor").arg(name));
}

void PlateView::paintEvent(QPaintEvent*) {
    if (!picture) return;
    QPainter p(this);
    p.drawPixmap(0, 0, picture());
}

void PlateView::mouseMoveEvent(QMouseEvent*) {
    emit infoWanted(false);
}

} // namespace hpm
