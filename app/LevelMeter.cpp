// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/LevelMeter.h"

#include "common/Helpers.h"
#include "common/qt/Announcer.h"
#include "common/qt/ShownNumber.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QGridLayout>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <cmath>

namespace hpm {

namespace {

const QColor kPanel(22, 22, 24);
const QColor kTrack(52, 52, 56);
const QColor kInk(236, 230, 214);
const QColor kScaleInk(196, 150, 80);
// The level strip's rows: its margin above and below, and the space between rows.
constexpr int kStripMargin = 3;
constexpr int kStripSpacing = 1;

// A meter as a screen reader sees it: an indicator named for what it measures, whose
// value in units ("-17.8 dB", "8.91 V") is also its description, which a screen reader
// reads after the name (it reads no description of plain text). Not a progress bar: a screen reader
// says a progress bar's value in per cent of its range, and speaks every change of one in the
// active window, which for a level that moves four times a second is endless chatter. So the value
// changes without events, and the reader hears it when the focus comes (see focusInEvent).
class GaugeAccessible : public QAccessibleWidget {
public:
    explicit GaugeAccessible(StatusGauge* gauge)
        : QAccessibleWidget(gauge, QAccessible::Indicator) {}

    QString text(QAccessible::Text t) const override {
        const auto* gauge = static_cast<const StatusGauge*>(widget());
        if (t == QAccessible::Value || t == QAccessible::Description) return gauge->valueText();
        if (t == QAccessible::Name && gauge->accessibleName().isEmpty()) return gauge->caption();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* gaugeAccessible(const QString&, QObject* object) {
    if (auto* gauge = qobject_cast<StatusGauge*>(object)) return new GaugeAccessible(gauge);
    return nullptr;
}

QString oneDecimal(double v) {
    return ShownFixed(v, 1);
}

} // namespace

StatusGauge::StatusGauge(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(caption) {
    // An instrument: its bar fills from the left and its numbers read "-17.8 dB" in every
    // language, also where the stage view stands right to left.
    setLayoutDirection(Qt::LeftToRight);
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(gaugeAccessible);
        return true;
    }();
    (void)factoryInstalled;
    ownClock_.start();
    // Reached by Tab so that a screen reader can be taken to it; it takes no keys.
    setFocusPolicy(Qt::TabFocus);
    // A move over the meters reaches the plate (which hides the information frame).
    setMouseTracking(true);
    // It paints every pixel of itself: nothing underneath is drawn first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void StatusGauge::setCaptionWidth(int width) {
    captionWidth_ = width;
    updateGeometry();
    update();
}

qint64 StatusGauge::now() const {
    return clock_ ? clock_() : ownClock_.elapsed();
}

QSize StatusGauge::sizeHint() const {
    return {captionWidth_ + 120 + valueWidth() + 4, heightFor(QFontMetrics(font()).height())};
}

QSize StatusGauge::minimumSizeHint() const {
    const QSize hint = sizeHint();
    return {hint.width() - 60, hint.height()};
}

void StatusGauge::display(double fill, double held, bool warning, const QString& valueText) {
    fill = std::clamp(fill, 0.0, 1.0);
    held = held < 0 ? -1 : std::clamp(held, 0.0, 1.0);
    // Only what changes on the screen is drawn: a bar moves by whole pixels, and of the
    // bar only the columns between the old and the new end (the colour of a column
    // depends on where it stands alone), the old and the new hold line, and the value.
    const QRect bar = barRect();
    const int span = std::max(1, bar.width());
    const auto px = [span](double f) { return f < 0 ? -1 : int(std::lround(f * span)); };
    const auto holdLine = [&bar, &px](double f) {
        if (f < 0) return QRect();
        return QRect(bar.left() + std::min(bar.width() - 2, px(f)), bar.top(), 2, bar.height());
    };
    QRegion changed;
    if (warning != warning_) {
        changed = QRegion(rect());
    } else {
        const int from = std::min(px(fill), px(fill_));
        const int to = std::max(px(fill), px(fill_));
        if (from != to) changed += QRect(bar.left() + from, bar.top(), to - from, bar.height());
        if (px(held) != px(held_)) changed += holdLine(held) | holdLine(held_);
        if (valueText != valueText_) changed += valueRect();
    }
    fill_ = fill;
    held_ = held;
    warning_ = warning;
    valueText_ = valueText;
    if (!changed.isEmpty() && isVisible()) {
        ++redraws_;
        update(changed);
    }
}

QString StatusGauge::spokenText() const {
    const QString name = accessibleName().isEmpty() ? caption_ : accessibleName();
    return tr("%1, %2").arg(name, valueText_);
}

void StatusGauge::focusInEvent(QFocusEvent* e) {
    // The description read out with the focus is the value of this moment: a screen
    // reader keeps the description it last heard of until it hears of a change, which
    // it hears here, just before the focus.
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    QWidget::focusInEvent(e);
}

void StatusGauge::drawScale(QPainter&, const QRect&) const {}

int StatusGauge::valueWidth() const {
    if (valueWidth_ < 0) valueWidth_ = QFontMetrics(font()).horizontalAdvance(widestValue()) + 8;
    return valueWidth_;
}

void StatusGauge::changeEvent(QEvent* e) {
    if (e->type() == QEvent::FontChange) {
        valueWidth_ = -1;
        updateGeometry();
    }
    QWidget::changeEvent(e);
}

QString StatusGauge::widestValue() const {
    return tr("no signal");
}

QRect StatusGauge::valueRect() const {
    const int w = valueWidth();
    return {width() - w, 0, w, height()};
}

QRect StatusGauge::barRect() const {
    return {captionWidth_, 3, std::max(10, width() - captionWidth_ - valueWidth() - 4),
            height() - 6};
}

void StatusGauge::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    // A painter starts in the application's direction, not the widget's: right to left
    // it would write the value "dB 17.8-".
    p.setLayoutDirection(layoutDirection());
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect all = rect();
    // Most updates are a few columns of the bar: the texts, the dearest to draw, are
    // only laid out when they are to be drawn again.
    const QRect dirty = event->rect();
    p.fillRect(dirty, kPanel);
    p.setPen(kInk);
    const QRect caption(4, 0, captionWidth_ - 4, all.height());
    if (dirty.intersects(caption)) p.drawText(caption, Qt::AlignVCenter | Qt::AlignLeft, caption_);
    const QRect value = valueRect();
    if (dirty.intersects(value))
        p.drawText(value.adjusted(0, 0, -4, 0), Qt::AlignVCenter | Qt::AlignRight, valueText_);

    const QRect bar = barRect();
    p.fillRect(bar, kTrack);
    const int filled = static_cast<int>(std::lround(fill_ * bar.width()));
    // The bar's colour says where the level stands: one rectangle per colour band.
    int from = 0;
    while (from < filled) {
        const QColor colour = barColour(double(from) / bar.width());
        int to = from + 1;
        while (to < filled && barColour(double(to) / bar.width()) == colour)
            ++to;
        p.fillRect(QRect(bar.left() + from, bar.top(), to - from, bar.height()), colour);
        from = to;
    }
    if (held_ >= 0) {
        const int x = bar.left() + std::min(bar.width() - 2, int(std::lround(held_ * bar.width())));
        p.fillRect(QRect(x, bar.top(), 2, bar.height()), kInk);
    }
    drawScale(p, bar);
    if (hasFocus()) {
        p.setPen(QPen(QColor(255, 196, 64), 2));
        p.drawRect(all.adjusted(1, 1, -1, -1));
    }
}

// ---------------------------------------------------------------- LevelMeter

LevelMeter::LevelMeter(const QString& caption, QWidget* parent) : StatusGauge(caption, parent) {
    display(0, -1, false, tr("no signal"));
}

void LevelMeter::setLevel(double dB) {
    const qint64 t = now();
    level_ = dB;
    // A new peak, or the old one has been held long enough: the line moves.
    if (dB >= heldDb_ || t - heldAt_ >= HoldMs) {
        heldDb_ = dB;
        heldAt_ = t;
    }
    const auto at = [](double v) { return (v - FloorDb) / -FloorDb; };
    const bool silent = !(dB > FloorDb - 100) || !std::isfinite(dB);
    const QString text = silent ? tr("no signal") : tr("%1 dB").arg(oneDecimal(std::min(dB, 99.9)));
    display(silent ? 0 : at(dB), heldDb_ > FloorDb ? at(heldDb_) : -1, dB > 0, text);
}

QString LevelMeter::widestValue() const {
    return tr("%1 dB").arg(QStringLiteral("-60.0"));
}

QColor LevelMeter::barColour(double at) const {
    const double dB = FloorDb + at * -FloorDb;
    if (dB >= -6) return QColor(232, 72, 56);   // near clipping
    if (dB >= -18) return QColor(236, 184, 56); // loud
    return QColor(86, 196, 96);
}

void LevelMeter::drawScale(QPainter& p, const QRect& bar) const {
    // A tick every 10 dB, dark on the bar and light on the empty track.
    for (int dB = -50; dB <= -10; dB += 10) {
        const int x = bar.left() + int(std::lround((dB - FloorDb) / -FloorDb * bar.width()));
        p.fillRect(QRect(x, bar.bottom() - 3, 1, 4), kScaleInk);
    }
}

// ---------------------------------------------------------------- BatteryGauge

BatteryGauge::BatteryGauge(const QString& caption, QWidget* parent) : StatusGauge(caption, parent) {
    display(0, -1, false, tr("not reported"));
}

void BatteryGauge::setVoltage(double volts) {
    volts_ = volts;
    refresh();
}

void BatteryGauge::setMarks(double dead, double low, double full) {
    dead_ = dead;
    low_ = low;
    full_ = full;
    refresh();
}

void BatteryGauge::refresh() {
    if (volts_ < 0) return;
    const bool marked = dead_ > 0 && full_ > dead_;
    const double from = marked ? dead_ : 0;
    const double to = marked ? full_ : 10;
    const bool low = marked && low_ > 0 && volts_ < low_;
    QString text = tr("%1 V").arg(ShownFixed(volts_, 2));
    if (low) text = tr("%1, low").arg(text);
    const bool wasLow = warning();
    display((volts_ - from) / (to - from), -1, low, text);
    if (low && !wasLow) emit becameLow();
}

QString BatteryGauge::widestValue() const {
    return tr("%1, low").arg(tr("%1 V").arg(QStringLiteral("10.00")));
}

QColor BatteryGauge::barColour(double) const {
    return warning() ? QColor(232, 72, 56) : QColor(86, 196, 96);
}

// ---------------------------------------------------------------- the strip

DbScale::DbScale(const LevelMeter* meter, QWidget* parent) : QWidget(parent), meter_(meter) {
    setLayoutDirection(Qt::LeftToRight); // runs as its meter's bar does
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(tr("Level scale"));
    setMouseTracking(true);
}

QSize DbScale::sizeHint() const {
    return {100, QFontMetrics(font()).height()};
}

void DbScale::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setLayoutDirection(layoutDirection());
    p.fillRect(rect(), kPanel);
    p.setPen(kScaleInk);
    const QRect bar = meter_->barRect();
    const QFontMetrics fm(font());
    // Every 10 dB where the labels have room, else every 20 dB; the unit after the last.
    const int room = bar.width() / 6;
    const int step = room >= fm.horizontalAdvance(QStringLiteral("-60")) + 6 ? 10 : 20;
    for (int dB = -60; dB <= 0; dB += step) {
        const int x =
            bar.left() +
            int(std::lround((dB - LevelMeter::FloorDb) / -LevelMeter::FloorDb * bar.width()));
        const QString label = ShownNumber(dB);
        const int w = fm.horizontalAdvance(label);
        // Centred on its mark; the first may reach into the empty caption column (kept
        // inside the bar it would run into the next label), the last stays clear of the
        // unit.
        const int left = std::clamp(x - w / 2, 0, bar.right() + 1 - w);
        p.drawText(QRect(left, 0, w, height()), Qt::AlignCenter, label);
    }
    p.drawText(QRect(bar.right() + 6, 0, width() - bar.right() - 6, height()),
               Qt::AlignLeft | Qt::AlignVCenter, tr("dB"));
}

LevelStrip::LevelStrip(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("LevelStrip"));
    setAccessibleName(tr("Live status"));
    setMouseTracking(true); // moves go on to the plate underneath
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kPanel);
    pal.setColor(QPalette::WindowText, kInk);
    setPalette(pal);

    mixed_ = new LevelMeter(tr("Mixed"), this);
    mixed_->setObjectName(QStringLiteral("meterMixed"));
    mixed_->setAccessibleName(tr("Mixed peak level"));
    output_ = new LevelMeter(tr("Output"), this);
    output_->setObjectName(QStringLiteral("meterOutput"));
    output_->setAccessibleName(tr("Output peak level"));
    battery_ = new BatteryGauge(tr("Battery"), this);
    battery_->setObjectName(QStringLiteral("gaugeBattery"));
    battery_->setAccessibleName(tr("Battery voltage"));
    auto* scale = new DbScale(output_, this);
    announcer_ = new Announcer(this);
    // Heard without asking: a battery that runs low.
    connect(battery_, &BatteryGauge::becameLow, this,
            [this] { announcer_->say(battery_->spokenText()); });

    const QFontMetrics fm(font());
    int captionWidth = 0;
    for (const StatusGauge* g :
         {static_cast<StatusGauge*>(mixed_), static_cast<StatusGauge*>(output_),
          static_cast<StatusGauge*>(battery_)})
        captionWidth = std::max(captionWidth, fm.horizontalAdvance(g->caption()) + 10);
    for (StatusGauge* g : {static_cast<StatusGauge*>(mixed_), static_cast<StatusGauge*>(output_),
                           static_cast<StatusGauge*>(battery_)})
        g->setCaptionWidth(captionWidth);

    // One column, so that the bars line up and keep their length with large fonts: the
    // peaks, their scale, and the battery below.
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(4, kStripMargin, 4, kStripMargin);
    grid->setVerticalSpacing(kStripSpacing);
    grid->addWidget(mixed_, 0, 0);
    grid->addWidget(output_, 1, 0);
    grid->addWidget(scale, 2, 0);
    grid->addWidget(battery_, 3, 0);
    grid->setRowStretch(4, 1);
    setTabOrder(mixed_, output_);
    setTabOrder(output_, battery_);
}

int LevelStrip::heightFor(const QFont& font) {
    const int line = QFontMetrics(font).height();
    return 2 * kStripMargin + 3 * kStripSpacing + 3 * StatusGauge::heightFor(line) + line;
}

QSize LevelStrip::sizeHint() const {
    return {QWidget::sizeHint().width(), heightFor(font())};
}

QString LevelStrip::allSpoken() const {
    return tr("%1; %2; %3")
        .arg(mixed_->spokenText(), output_->spokenText(), battery_->spokenText());
}

void LevelStrip::sayAll() {
    announcer_->say(allSpoken());
}

void LevelStrip::setMixedPeak(double peak) {
    if (peak < 0) return;
    mixed_->setLevel(peak == 0 ? -HUGE_VAL : TenLog(peak));
}

void LevelStrip::setOutputPeak(double peak) {
    if (peak < 0) return;
    output_->setLevel(peak == 0 ? -HUGE_VAL : TenLog(peak));
}

} // namespace hpm
