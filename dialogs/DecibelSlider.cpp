// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/DecibelSlider.h"

#include "common/Errors.h"
#include "common/Helpers.h"
#include "common/qt/Announcer.h"
#include "common/qt/ShownNumber.h"
#include "dialogs/PlotWords.h"
#include "dialogs/SliderAccess.h"

#include <QCheckBox>
#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopedValueRollback>
#include <QSlider>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <functional>

namespace hpm {

namespace {

// Slider positions are 32-bit integers; a range that needs more (or a zero step) cannot
// be shown and is refused before anything changes.
int ToPosition(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0))
        throw OverflowError("slider range does not fit its step");
    return static_cast<int>(r);
}

// The track keeps the inner minimum at the top, as the position mapping wants, but the
// styles fill the groove from the inner minimum: a fader would then light up from its
// top value down to the handle. Drawing the mirror image (the handle stays where it is)
// makes the fill rise from the low end, whichever end that is.
class FaderTrack : public QSlider {
public:
    explicit FaderTrack(QWidget* parent) : QSlider(Qt::Vertical, parent) {}
    bool lowEndAtBottom = true;
    // A key that would move the handle met the end of the range.
    std::function<void()> onKeyAtEnd;

protected:
    void keyPressEvent(QKeyEvent* e) override {
        const int before = value();
        QSlider::keyPressEvent(e);
        if (e->isAccepted() && value() == before && onKeyAtEnd &&
            (value() == minimum() || value() == maximum()))
            onKeyAtEnd();
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        QStyleOptionSlider opt;
        initStyleOption(&opt);
        if (lowEndAtBottom) {
            const long long ends = static_cast<long long>(opt.minimum) + opt.maximum;
            opt.upsideDown = !opt.upsideDown;
            opt.sliderPosition = static_cast<int>(ends - opt.sliderPosition);
            opt.sliderValue = static_cast<int>(ends - opt.sliderValue);
        }
        opt.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
        style()->drawComplexControl(QStyle::CC_Slider, &opt, &painter, this);
        if (tickPosition() != NoTicks) drawTicks(painter, opt);
    }

private:
    // The styles draw ticks in a faint shade that all but vanishes in a dark palette;
    // these keep 3:1 against the window whatever the palette.
    void drawTicks(QPainter& painter, const QStyleOptionSlider& opt) {
        const QRect groove =
            style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
        const QRect handle =
            style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
        const int length = handle.height();
        const int span = height() - length;
        const long long interval = std::max(1, tickInterval() > 0 ? tickInterval() : pageStep());
        const QColor window = palette().color(QPalette::Window);
        const QColor ink = palette().color(QPalette::WindowText);
        const QColor tick =
            WithContrast(QColor::fromRgbF(float((ink.redF() + window.redF()) / 2),
                                          float((ink.greenF() + window.greenF()) / 2),
                                          float((ink.blueF() + window.blueF()) / 2)),
                         window, 3.0);
        painter.setPen(QPen(tick, 1));
        for (long long v = opt.minimum; v <= opt.maximum; v += interval) {
            const int y = QStyle::sliderPositionFromValue(opt.minimum, opt.maximum, int(v), span,
                                                          opt.upsideDown) +
                          length / 2;
            painter.drawLine(2, y, groove.left() - 3, y);
            painter.drawLine(groove.right() + 3, y, width() - 3, y);
        }
    }
};

const QString kDefaultTitle = QStringLiteral("Title");
const QString kDefaultUnits = QStringLiteral("dB");

} // namespace

DecibelSlider::DecibelSlider(QWidget* parent) : QWidget(parent) {
    InstallSliderAccessibility(); // the track reads its value with its unit
    frame_ = new QGroupBox(kDefaultTitle, this);
    valueLabel_ = new QLabel(QStringLiteral("0dB"), frame_);
    valueLabel_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    track_ = new FaderTrack(frame_);
    track_->setTickPosition(QSlider::TicksBothSides);
    // The mapping puts the inner minimum at the top of the track (the high end unless
    // Inverted); keys and the wheel then move the handle the way they point.
    track_->setInvertedAppearance(true);
    track_->setInvertedControls(true);
    enableBox_ = new QCheckBox(tr("Enabled"), frame_);
    enableBox_->setVisible(false);
    endSaid_ = new Announcer(this);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    static_cast<FaderTrack*>(track_)->onKeyAtEnd = [this] { sayEndOfRange(); };
    connect(track_, &QSlider::valueChanged, this, [this] {
        // A move of the player's replaces a value the track could not show.
        if (!writing_) {
            held_.reset();
            offTrack_ = false;
        }
        showValue();
    });
    // Only a click by the user counts: a state copied in by the program raises nothing.
    connect(enableBox_, &QCheckBox::clicked, this, [this] { enableBoxClicked(); });

    applyScale();
    suppressChange_ = true;
    showValue();
    arrangeParts();
}

DecibelSlider::DecibelSlider(const Config& config, QWidget* parent) : DecibelSlider(parent) {
    loadConfig(config);
}

void DecibelSlider::loadConfig(const Config& config) {
    // The scale is checked as a whole before the control takes any of it.
    QScopedValueRollback inverted(inverted_, config.inverted.value_or(false));
    QScopedValueRollback maximum(maximum_, config.max.value_or(10));
    QScopedValueRollback minimum(minimum_, config.min.value_or(-90));
    QScopedValueRollback small(smallChange_, config.small.value_or(0.25));
    QScopedValueRollback large(largeChange_, config.large.value_or(1));
    QScopedValueRollback ticks(tickFrequency_, config.ticks.value_or(5));
    applyScale();
    for (auto* taken : {&maximum, &minimum, &small, &large, &ticks})
        taken->commit();
    inverted.commit();
    showEnableBox_ = config.henab.value_or(false);
    enableBox_->setChecked(config.enval.value_or(0) != 0);
    frame_->setTitle(config.title.value_or(kDefaultTitle));
    unitName_ = config.units.value_or(kDefaultUnits);

    suppressChange_ = true;
    track_->setValue(config.value.value_or(0)); // a move refreshes the text silently
    applyScale();
    showValue();
    arrangeParts();
}

DecibelSlider::Config DecibelSlider::saveConfig() const {
    Config c;
    if (inverted_) c.inverted = true;
    if (maximum_ != 10) c.max = maximum_;
    if (minimum_ != -90) c.min = minimum_;
    if (smallChange_ != 0.25) c.small = smallChange_;
    if (largeChange_ != 1) c.large = largeChange_;
    if (tickFrequency_ != 5) c.ticks = tickFrequency_;
    if (showEnableBox_) c.henab = true;
    if (enableBox_->isChecked()) c.enval = 1;
    if (title() != kDefaultTitle) c.title = title();
    if (unitName_ != kDefaultUnits) c.units = unitName_;
    if (track_->value() != 0) c.value = track_->value();
    return c;
}

double DecibelSlider::positionValue(int position) const {
    // The sign goes onto the integer position first, so position 0 reads +0.
    const long long signedPosition = static_cast<long long>(sign()) * position;
    return static_cast<double>(signedPosition) * smallChange_;
}

int DecibelSlider::positionFor(double value) const {
    double p = RoundHalfEven(sign() * value / smallChange_);
    p = std::max(p, static_cast<double>(track_->minimum()));
    p = std::min(p, static_cast<double>(track_->maximum()));
    return static_cast<int>(p);
}

double DecibelSlider::value() const {
    return held_ ? *held_ : positionValue(track_->value());
}

double DecibelSlider::trackValue(double value) const {
    if (std::isnan(value)) return this->value();
    return positionValue(positionFor(value));
}

bool DecibelSlider::holdsValueBeyondRange() const {
    if (!offTrack_) return false;
    const double lo = std::min(minimum_, maximum_);
    const double hi = std::max(minimum_, maximum_);
    return *held_ < lo || *held_ > hi;
}

void DecibelSlider::setValue(double value) {
    if (std::isnan(value)) return;
    // Values from the preamp or a profile may lie outside this slider's range or between
    // its steps. The track goes as near as it can; the value itself is kept exactly, so
    // that what was stored is shown, read and sent back as it is.
    const int position = positionFor(value);
    const double before = this->value();
    const bool offBefore = offTrack_;
    if (std::isinf(value))
        held_.reset(); // no value to keep: the track's end is the value
    else
        held_ = value;
    // Decimal steps are not exact in binary: a value within a hair of its grid point is
    // on the track.
    offTrack_ = held_ && std::abs(positionValue(position) - value) > std::abs(smallChange_) * 1e-9;
    const QScopedValueRollback writing(writing_, true);
    if (track_->value() != position)
        track_->setValue(position); // runs showValue
    else if (this->value() != before || offTrack_ != offBefore)
        showValue();
}

void DecibelSlider::applyScale() {
    const double s = sign();
    const double a = s * maximum_ / smallChange_;
    const double b = s * minimum_ / smallChange_;
    const double lo = a > b ? b : a;
    const double hi = a > b ? a : b;
    // Every position is computed before the slider is touched, so a refused scale
    // leaves the slider as it was.
    const int loPos = ToPosition(lo);
    const int hiPos = ToPosition(hi);
    const int pageStep = ToPosition(largeChange_ / smallChange_);
    const int tickStep = ToPosition(tickFrequency_ / smallChange_);
    // Minimum, maximum, minimum again: whatever the previous range, the last two
    // assignments leave the new one in place.
    track_->setMinimum(loPos);
    track_->setMaximum(hiPos);
    track_->setMinimum(loPos);
    track_->setSingleStep(1);
    track_->setPageStep(pageStep);
    track_->setTickInterval(tickStep);
    static_cast<FaderTrack*>(track_)->lowEndAtBottom = !inverted_;
    track_->update();
}

QString DecibelSlider::valueText(double value) const {
    return ShownNumber(value) + unitName_;
}

void DecibelSlider::showValue() {
    const double v = value();
    QString text = valueText(v);
    QString tip = text;
    QFont font = frame_->font();
    if (holdsValueBeyondRange()) {
        // The track stands at its end; the text says where the value really lies and
        // stands out from the values the track can show.
        const bool aboveTop = (v > std::max(minimum_, maximum_)) != inverted_;
        text += aboveTop ? QStringLiteral(" \u25B2") : QStringLiteral(" \u25BC");
        font.setBold(true);
        tip = tr("%1 is held, beyond this slider's range of %2 to %3: the slider stands at its "
                 "nearest end. Moving the slider replaces the value.")
                  .arg(valueText(v), valueText(std::min(minimum_, maximum_)),
                       valueText(std::max(minimum_, maximum_)));
    } else if (offTrack_) {
        tip = tr("%1 is held, between this slider's steps of %2: the slider stands at the "
                 "nearest step. Moving the slider replaces the value.")
                  .arg(valueText(v), valueText(std::abs(smallChange_)));
    }
    valueLabel_->setFont(font);
    valueLabel_->setText(text);
    valueLabel_->setToolTip(offTrack_ ? tip : QString());
    track_->setToolTip(tip);
    if (track_->isSliderDown()) QToolTip::showText(QCursor::pos(), tip, track_);
    if (suppressChange_) {
        suppressChange_ = false;
        return;
    }
    emit changed(v);
}

// A scale the track cannot take is refused whole: the member keeps its old value.
void DecibelSlider::setScaleValue(double& member, double value) {
    QScopedValueRollback keep(member, value);
    applyScale();
    keep.commit();
}

void DecibelSlider::setMinimum(double value) {
    setScaleValue(minimum_, value);
}

void DecibelSlider::setMaximum(double value) {
    setScaleValue(maximum_, value);
}

void DecibelSlider::setSmallChange(double value) {
    setScaleValue(smallChange_, value);
}

void DecibelSlider::setLargeChange(double value) {
    setScaleValue(largeChange_, value);
}

void DecibelSlider::setTickFrequency(double value) {
    setScaleValue(tickFrequency_, value);
}

void DecibelSlider::setInverted(bool value) {
    inverted_ = value;
    applyScale(); // the range is mirrored, so it always fits when it fitted before
}

void DecibelSlider::setUnitName(const QString& value) {
    unitName_ = value;
    valueLabel_->setText(valueText(this->value()));
}

void DecibelSlider::sayEndOfRange() {
    // The value with a word for the end it stands at, for every key that meets it.
    const bool lowest = value() == std::min(minimum_, maximum_);
    const QString value = SliderValueText(*this);
    endSaid_->say(lowest ? tr("%1, lowest").arg(value) : tr("%1, highest").arg(value));
}

QString DecibelSlider::title() const {
    return frame_->title();
}

void DecibelSlider::setTitle(const QString& value) {
    frame_->setTitle(value);
}

bool DecibelSlider::frameEnabled() const {
    return frame_->isEnabled();
}

void DecibelSlider::setCheck(QCheckBox* box) {
    if (check_) disconnect(check_, nullptr, this, nullptr);
    check_ = box;
    if (box) connect(box, &QCheckBox::clicked, this, [this] { linkedBoxClicked(); });
}

void DecibelSlider::enableBoxClicked() {
    if (suppressChange_) {
        suppressChange_ = false;
        return;
    }
    emit checked(enableBox_->isChecked() ? 1 : 0);
    if (check_ && check_->isChecked() != enableBox_->isChecked())
        check_->setChecked(enableBox_->isChecked());
}

void DecibelSlider::linkedBoxClicked() {
    // setChecked raises no click, so the mirror copy needs no one-shot flag (which would
    // otherwise stay set when the states already agree and swallow the next Change).
    if (check_) enableBox_->setChecked(check_->isChecked());
}

void DecibelSlider::setPartSizes(int frameWidth, int trackHeight) {
    frameWidth_ = std::max(frameWidth, 1);
    trackHeight_ = std::max(trackHeight, 1);
    arrangeParts();
}

void DecibelSlider::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrangeParts();
}

void DecibelSlider::arrangeParts() {
    // Fixing our own size starts another layout request; that one has nothing to do.
    if (arranging_) return;
    const QScopedValueRollback arranging(arranging_, true);
    enableBox_->setVisible(showEnableBox_);

    frame_->resize(frameWidth_, frame_->height()); // the title decides the top margin
    const QRect inner = frame_->contentsRect();
    const int margin = 2;
    // The dialog's width is a wish: a large font widens the frame until every value text
    // (a minus sign above all) and the title show whole.
    const int frameWidth = std::max(frameWidth_, neededWidth(2 * (inner.left() + margin)));
    const int innerWidth = std::max(frameWidth - 2 * (inner.left() + margin), 1);

    const int labelTop = inner.top() + margin;
    const int labelHeight = valueLabel_->sizeHint().height();
    valueLabel_->setGeometry(inner.left() + margin, labelTop, innerWidth, labelHeight);

    const int sliderWidth = track_->sizeHint().width();
    const int sliderTop = labelTop + static_cast<int>(std::lround(1.1 * labelHeight));
    track_->setGeometry(frameWidth / 2 - sliderWidth / 2, sliderTop, sliderWidth, trackHeight_);

    const int checkTop = sliderTop + trackHeight_;
    const int checkHeight = enableBox_->sizeHint().height();
    enableBox_->setGeometry(inner.left() + margin, checkTop, innerWidth, checkHeight);

    // The frame keeps room for the enable box even while the box is hidden.
    const int frameHeight = checkTop + static_cast<int>(std::lround(1.25 * checkHeight));
    frame_->setGeometry(0, 0, frameWidth, frameHeight);
    setFixedSize(frameWidth, frameHeight);
}

int DecibelSlider::neededWidth(int margins) const {
    // The longest texts the label shows on the track: the ends, and a step in from them
    // (one decimal more).
    const QFontMetrics fm(valueLabel_->font());
    int widest = 0;
    const double step = std::abs(smallChange_);
    for (double v : {minimum_, maximum_, minimum_ + step, maximum_ - step})
        widest = std::max(widest, fm.horizontalAdvance(valueText(v)));
    const int title = QFontMetrics(frame_->font()).horizontalAdvance(frame_->title()) + 16;
    return std::max(widest + margins + 10, title);
}

} // namespace hpm
