// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The titled vertical fader of every editor dialog. It edits one real value on a fixed
// grid (smallChange) and maps it to the integer positions of the QSlider it wraps.
#include <QCheckBox>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>

class QGroupBox;
class QLabel;
class QSlider;

namespace hpm {

class Announcer;

class DecibelSlider : public QWidget {
    Q_OBJECT
    // The settings binding writes and reads the value through the meta-object, so that
    // the settings layer needs no dialog header.
    Q_PROPERTY(double value READ value WRITE setValue)
    Q_PROPERTY(double minimum READ minimum WRITE setMinimum)
    Q_PROPERTY(double maximum READ maximum WRITE setMaximum)
    Q_PROPERTY(double smallChange READ smallChange WRITE setSmallChange)
    Q_PROPERTY(double largeChange READ largeChange WRITE setLargeChange)
    Q_PROPERTY(double tickFrequency READ tickFrequency WRITE setTickFrequency)
    Q_PROPERTY(bool inverted READ inverted WRITE setInverted)
    Q_PROPERTY(QString unitName READ unitName WRITE setUnitName)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(bool frameEnabled READ frameEnabled WRITE setEnabled)

public:
    // The design-time configuration of one instance. Fields are in load order; an
    // absent field takes the default, and saveConfig leaves out every field that
    // holds its default. `value` is an inner slider position, not a real value.
    struct Config {
        std::optional<bool> inverted{}; // false
        std::optional<double> max{};    // 10
        std::optional<double> min{};    // -90
        std::optional<double> small{};  // 0.25
        std::optional<double> large{};  // 1
        std::optional<double> ticks{};  // 5
        std::optional<bool> henab{};    // false: the enable box is hidden
        std::optional<int16_t> enval{}; // 0: enable box clear, 1 set
        std::optional<QString> title{}; // "Title"
        std::optional<QString> units{}; // "dB"
        std::optional<int32_t> value{}; // 0
        bool operator==(const Config&) const = default;
    };

    explicit DecibelSlider(QWidget* parent = nullptr);
    explicit DecibelSlider(const Config& config, QWidget* parent = nullptr);

    void loadConfig(const Config& config);
    Config saveConfig() const;

    // The value the control holds: the last one written through setValue, exactly, until
    // the player moves the track; then the track's own grid value.
    double value() const;
    // Moves the track to the grid point nearest to value. The value itself is held as
    // written, also one that the track cannot show (beyond the range, or between two
    // steps), shown so and reported by Change: a profile's value reads back and goes out
    // again unchanged. The track then stands at the nearest end or step. An infinity stops
    // the track at its end and is not held; a NaN leaves everything as it is.
    void setValue(double value);
    // The grid value the track would take for value: what a player's move could give.
    double trackValue(double value) const;
    // True while the value held is one the track cannot show.
    bool holdsValueOffTrack() const { return offTrack_; }
    // True while the value held lies beyond the track's range.
    bool holdsValueBeyondRange() const;

    double minimum() const { return minimum_; }
    void setMinimum(double value);
    double maximum() const { return maximum_; }
    void setMaximum(double value);
    double smallChange() const { return smallChange_; }
    void setSmallChange(double value);
    double largeChange() const { return largeChange_; }
    void setLargeChange(double value);
    double tickFrequency() const { return tickFrequency_; }
    void setTickFrequency(double value);
    bool inverted() const { return inverted_; }
    void setInverted(bool value);

    QString unitName() const { return unitName_; }
    void setUnitName(const QString& value);
    QString title() const;
    void setTitle(const QString& value);

    // The frame's enabled state; QWidget::setEnabled disables the frame with the control.
    bool frameEnabled() const;

    // An optional check box elsewhere on the dialog that mirrors the enable box.
    QCheckBox* check() const { return check_; }
    void setCheck(QCheckBox* box);

    bool showEnableBox() const { return showEnableBox_; }

    // Sizes chosen by the dialog: the frame's width and the track's length, in pixels.
    // The control always takes the size its parts need from these.
    void setPartSizes(int frameWidth, int trackHeight);

    // The parts, for the dialogs' tests and for screenshots.
    QGroupBox* frame() const { return frame_; }
    QLabel* valueLabel() const { return valueLabel_; }
    QSlider* track() const { return track_; }
    QCheckBox* enableBox() const { return enableBox_; }

signals:
    void changed(double theValue);
    void checked(uint8_t theValue);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    int sign() const { return inverted_ ? 1 : -1; }
    double positionValue(int position) const;
    int positionFor(double value) const;
    void applyScale();
    // Gives a member of the scale a new value and applies the scale, or leaves the member
    // as it was when the scale is refused.
    void setScaleValue(double& member, double value);
    void showValue();
    void sayEndOfRange(); // a key met the end of the range: a word for a screen reader
    Announcer* endSaid_ = nullptr;
    QString valueText(double value) const;
    void arrangeParts();
    int neededWidth(int margins) const;
    void enableBoxClicked();
    void linkedBoxClicked();

    QGroupBox* frame_;
    QLabel* valueLabel_;
    QSlider* track_;
    QCheckBox* enableBox_;
    QPointer<QCheckBox> check_;

    double minimum_ = -90;
    double maximum_ = 10;
    double smallChange_ = 0.25;
    double largeChange_ = 1;
    double tickFrequency_ = 5;
    QString unitName_ = QStringLiteral("dB");
    bool inverted_ = false;
    bool showEnableBox_ = false;
    bool suppressChange_ = false;
    // The value last written, kept exactly; cleared by a move of the player's.
    std::optional<double> held_;
    bool offTrack_ = false; // held_ is a value the track cannot show
    bool writing_ = false;  // the track moves for setValue, not for the player
    bool arranging_ = false;
    int frameWidth_ = 84;
    int trackHeight_ = 160;
};

} // namespace hpm
