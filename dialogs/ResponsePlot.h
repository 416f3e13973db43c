// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// A frequency-response plot: magnitude in dB over 20 Hz .. 20 kHz on a logarithmic axis,
// with decade grid lines, a dB scale that widens to what it shows, and a legend. It knows
// nothing of filters: a dialog computes the curves (FilterResponse.h) and hands them over
// whenever a slider moves or a tab changes; the repaint follows at the next turn of the
// event loop, so several steps in between cost one. Colours follow the palette.
#include <QColor>
#include <QImage>
#include <QString>
#include <QVector>
#include <QWidget>

class QPainter;

namespace hpm {

class ResponsePlot : public QWidget {
    Q_OBJECT

public:
    // Colour of a curve: kTextColour (the palette's text, for a sum), 0 (the palette's
    // highlight) or 1.. (a fixed set of hues that read on light and dark palettes).
    static constexpr int kTextColour = -1;

    struct Curve {
        QString label; // legend text; an empty label stays out of the legend
        // Values at the frequencies hz, or, without them, at LogFrequencies(db.size()):
        // evenly spaced on the log axis from 20 Hz to 20 kHz. Values that are not finite
        // leave a gap. A filter's curve is sampled at every pixel column (columns()) and
        // at its extremes (PlotFrequencies): coarser, a narrow notch or peak is drawn at a
        // fraction of its height, and that fraction jumps as its frequency moves.
        QVector<double> db;
        int colour = 0;
        Qt::PenStyle style = Qt::SolidLine;
        QVector<double> hz;
        QString toolTip; // shown over the curve's legend entry
    };

    // The dB scale: -30 .. +12 dB in 6 dB steps unless the curves go beyond; it then
    // widens in whole steps, down to -72 dB and up to +48 dB at most (deeper notches and
    // far roll-offs run off the bottom edge rather than squeeze the rest), with 12 or 24 dB
    // steps when it grows tall.
    struct Range {
        double bottomDb = -30, topDb = 12, stepDb = 6;
        bool operator==(const Range&) const = default;
    };
    static Range rangeFor(const QVector<Curve>& curves);

    explicit ResponsePlot(QWidget* parent = nullptr);

    void setCurves(QVector<Curve> curves);
    // The pixel columns of the drawing area, in device pixels: how many log-spaced points
    // a curve needs to be sampled once per column. columnsChanged() says when it grows
    // or shrinks (a resize, another screen).
    int columns() const;
    const QVector<Curve>& curves() const { return curves_; }
    Range range() const { return range_; }

    QColor curveColour(int colour) const;
    // What the plot shows, in words (each named curve's ends and extremes): a screen
    // reader's description of it, read when Tab brings the focus to the plot.
    QString words() const { return words_; }

    QSize sizeHint() const override { return {360, 160}; }
    QSize minimumSizeHint() const override { return {220, 110}; }

signals:
    void columnsChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void describe();
    struct LegendItem {
        const Curve* curve;
        QPoint at; // top left of its piece of line and label
    };
    QVector<LegendItem> legendLayout(int left, int right) const;
    int legendRows() const;
    int plotLeft() const;
    int plotRightMargin() const;
    QRect plotRect() const;
    void drawGrid(QPainter& p, const QRect& r) const;
    void drawCurves(QPainter& p, const QRect& r) const;
    void drawLegend(QPainter& p, const QRect& r) const;
    double yFor(double db, const QRect& r) const;

    QVector<Curve> curves_;
    Range range_;
    QString words_;
    void checkColumns();

    QImage background_; // all but the curves; null when it must be drawn again
    int columns_ = 0;
};

} // namespace hpm
