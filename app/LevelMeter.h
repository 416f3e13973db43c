// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The preamp's live status in sight: level meters for the mixed and the output peak, a
// gauge for the battery. They are fed by plain setters from the preamp's status lines,
// own no timer, and draw only when what they show has changed, so an idle window costs
// nothing. A screen reader finds each with its name and its value in units when the
// player asks (the focus on a meter, or the key that says them all); a level that merely
// moves is never told, and the battery is told when it falls below its low mark.
#include <QElapsedTimer>
#include <QString>
#include <QWidget>
#include <functional>

namespace hpm {

class Announcer;

// What the meters have in common: a caption, a bar, a value text, and the telling.
class StatusGauge : public QWidget {
    Q_OBJECT
public:
    // Milliseconds of a monotonic clock; tests pass their own.
    using Clock = std::function<qint64()>;

    StatusGauge(const QString& caption, QWidget* parent);

    // Its height for a font whose lines are `lineHeight` high: the bar's room around them.
    static int heightFor(int lineHeight) { return lineHeight + 6; }

    QString caption() const { return caption_; }
    // The value as a screen reader reads it: "-17.8 dB", "8.91 V", "no signal".
    QString valueText() const { return valueText_; }
    // The bar's fill, 0 to 1, and the held peak (negative: none).
    double fill() const { return fill_; }
    double held() const { return held_; }
    bool warning() const { return warning_; }
    // The width of the caption column, so that the bars of a strip line up.
    void setCaptionWidth(int width);
    void setClock(Clock clock) { clock_ = std::move(clock); }
    // Where the bar lies in the widget.
    QRect barRect() const;
    // Where the value is written, at the right end.
    QRect valueRect() const;
    // How many times the widget has asked to be drawn: tests count redraws with it.
    int redraws() const { return redraws_; }
    // The name and the value as a screen reader says them: "Output peak level, -17.8 dB".
    QString spokenText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    // A subclass works out what to show and hands it over; nothing is drawn or told
    // unless it differs from what shows.
    void display(double fill, double held, bool warning, const QString& valueText);
    virtual QColor barColour(double at) const = 0;
    // The longest value text, for the room the value column keeps.
    virtual QString widestValue() const;
    virtual void drawScale(QPainter& p, const QRect& bar) const;
    void paintEvent(QPaintEvent* e) override;
    void changeEvent(QEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    qint64 now() const;

private:
    int valueWidth() const;

    QString caption_;
    QString valueText_;
    double fill_ = 0;
    double held_ = -1;
    bool warning_ = false;
    int captionWidth_ = 0;
    // The value column's width: measuring text is the dearest thing a meter does, and it
    // only changes with the font.
    mutable int valueWidth_ = -1;
    int redraws_ = 0;
    Clock clock_;
    QElapsedTimer ownClock_;
};

// A peak level in dB on a scale from -60 dB to 0 dB, with the highest peak of the last
// moments held as a line.
class LevelMeter : public StatusGauge {
    Q_OBJECT
public:
    LevelMeter(const QString& caption, QWidget* parent);
    // dB; minus infinity (or anything below the scale) is silence.
    void setLevel(double dB);
    double level() const { return level_; }

    static constexpr double FloorDb = -60;
    static constexpr double HoldMs = 1500;

protected:
    QColor barColour(double at) const override;
    QString widestValue() const override;
    void drawScale(QPainter& p, const QRect& bar) const override;

private:
    double level_ = -1e300;
    double heldDb_ = -1e300;
    qint64 heldAt_ = 0;
};

// The battery's voltage between its dead and full marks, in a warning colour below the
// low mark.
class BatteryGauge : public StatusGauge {
    Q_OBJECT
public:
    BatteryGauge(const QString& caption, QWidget* parent);
    void setVoltage(double volts);
    // The preamp's own marks; zero or unordered marks leave a plain 0 to 10 V scale and
    // no warning.
    void setMarks(double dead, double low, double full);
    double voltage() const { return volts_; }

signals:
    // The voltage fell below the low mark (not again until it has risen above it).
    void becameLow();

protected:
    QColor barColour(double at) const override;
    QString widestValue() const override;

private:
    void refresh();

    double volts_ = -1; // none reported yet
    double dead_ = 0, low_ = 0, full_ = 0;
};

// The numbers under the level meters, lined up with their bars.
class DbScale : public QWidget {
    Q_OBJECT
public:
    DbScale(const LevelMeter* meter, QWidget* parent);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    const LevelMeter* meter_;
};

// The strip at the foot of the plate: both peaks with their scale, and the battery.
class LevelStrip : public QWidget {
    Q_OBJECT
public:
    explicit LevelStrip(QWidget* parent);

    // The height its four rows take in this font: two meters, their scale, the battery.
    static int heightFor(const QFont& font);
    QSize sizeHint() const override;

    LevelMeter* mixed() const { return mixed_; }
    LevelMeter* output() const { return output_; }
    BatteryGauge* battery() const { return battery_; }
    // Says both levels and the battery to a screen reader at once, as the player asks.
    void sayAll();
    // What sayAll says.
    QString allSpoken() const;
    Announcer* announcer() const { return announcer_; }

    // The numbers of the status line as the preamp sends them: a peak's level is
    // 10·ln(peak) dB, as the information frame shows it; a negative peak is no reading.
    void setMixedPeak(double peak);
    void setOutputPeak(double peak);
    void setBattery(double volts) { battery_->setVoltage(volts); }
    // The battery's marks from the profile: the pair (0 or 1) chosen by the split, the
    // highest voltage seen against it.
    void setBatteryMarks(double dead, double low, double full) {
        battery_->setMarks(dead, low, full);
    }

private:
    LevelMeter* mixed_;
    LevelMeter* output_;
    BatteryGauge* battery_;
    Announcer* announcer_;
};

} // namespace hpm
