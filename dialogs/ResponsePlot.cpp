// SPDX-FileCopyrightText: 2026 The Harlowe Digital Preamp Manager developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialogs/ResponsePlot.h"

#include "common/qt/ShownNumber.h"
#include "dialogs/PlotWords.h"

#include "dialogs/FilterResponse.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <algorithm>
#include <cmath>
#include <limits>

namespace hpm {

namespace {

constexpr double kDefaultBottomDb = -30;
constexpr double kDefaultTopDb = 12;
constexpr double kLowestBottomDb = -72;
constexpr double kHighestTopDb = 48;
constexpr int kSampleWidth = 18; // the legend's piece of line
constexpr int kSampleGap = 4;
constexpr int kItemSpacing = 12;

// Mid-light hues: dark enough on a white plot, light enough on a dark one.
const QColor kFixedHues[] = {QColor(0xe8, 0x73, 0x0c), QColor(0x2e, 0xa0, 0x48),
                             QColor(0xa2, 0x5d, 0xdc), QColor(0xd9, 0x3f, 0x3f),
                             QColor(0x1f, 0x9e, 0xb4)};

QColor blend(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

double xFraction(double hz) {
    return std::log(hz / kResponseLowHz) / std::log(kResponseHighHz / kResponseLowHz);
}

// The curve as a band of parallel one-pixel lines across the line's width. The raster
// engine draws a hairline in a tenth of the time its stroker needs for a wide
// antialiased pen (measured: about 0.2 ms a curve at 256 points), and the band looks the
// same.
void drawWideLine(QPainter& p, const QPolygonF& points, const QColor& colour, Qt::PenStyle style,
                  qreal width, qreal dpr) {
    const qsizetype n = points.size();
    if (n < 2) return;
    QVector<QPointF> normals(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QPointF d = points[std::min(n - 1, i + 1)] - points[std::max<qsizetype>(0, i - 1)];
        const qreal length = std::hypot(d.x(), d.y());
        normals[i] = length > 0 ? QPointF(-d.y() / length, d.x() / length) : QPointF(0, 1);
    }
    QPen pen(colour, 0, style); // cosmetic: one device pixel whatever the scale
    p.setPen(pen);
    // One line more than the width in device pixels, the outer ones half a pixel inside
    // the edges: the band then covers its middle rows solidly.
    const int lines = std::max(1, int(std::lround(width * dpr))) + 1;
    const qreal spread = width / 2 - 0.5 / dpr;
    QPolygonF shifted(n);
    for (int k = 0; k < lines; ++k) {
        const qreal offset = -spread + 2 * spread * k / (lines - 1);
        for (qsizetype i = 0; i < n; ++i)
            shifted[i] = points[i] + normals[i] * offset;
        p.drawPolyline(shifted);
    }
}

QString decadeLabel(double hz) {
    return hz >= 1000 ? ShownNumber(hz / 1000) + QLatin1Char('k') : ShownNumber(hz);
}

// A plot as a screen reader sees it: a picture named for what it shows, described by
// its curves in words. The words are read from the plot when asked for, never pushed
// as a changed description: Qt 6.4 hands that change to a screen reader as an object,
// which its handler cannot read.
class PlotAccessible : public QAccessibleWidget {
public:
    explicit PlotAccessible(ResponsePlot* plot) : QAccessibleWidget(plot, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description) return static_cast<const ResponsePlot*>(widget())->words();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* plotAccessible(const QString&, QObject* object) {
    if (auto* plot = qobject_cast<ResponsePlot*>(object)) return new PlotAccessible(plot);
    return nullptr;
}

} // namespace

ResponsePlot::ResponsePlot(QWidget* parent) : QWidget(parent) {
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(plotAccessible);
        return true;
    }();
    (void)factoryInstalled;
    // A frequency axis runs from low at the left to high at the right in every language,
    // and its numbers ("-12", "20k") read left to right.
    setLayoutDirection(Qt::LeftToRight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Frequency response"));
    // Tab reaches it so that a screen reader reads its words; it takes no keys.
    setFocusPolicy(Qt::TabFocus);
}

ResponsePlot::Range ResponsePlot::rangeFor(const QVector<Curve>& curves) {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    for (const Curve& c : curves)
        for (double v : c.db)
            if (std::isfinite(v)) {
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
    Range r;
    double bottom = std::max(kLowestBottomDb, std::min(kDefaultBottomDb, std::floor(lo / 6) * 6));
    double top = std::min(kHighestTopDb, std::max(kDefaultTopDb, std::ceil(hi / 6) * 6));
    const double span = top - bottom;
    r.stepDb = span <= 48 ? 6 : span <= 96 ? 12 : 24;
    r.bottomDb = std::floor(bottom / r.stepDb) * r.stepDb;
    r.topDb = std::ceil(top / r.stepDb) * r.stepDb;
    return r;
}

void ResponsePlot::setCurves(QVector<Curve> curves) {
    const Range range = rangeFor(curves);
    bool sameLegend = range == range_ && curves.size() == curves_.size();
    for (qsizetype i = 0; sameLegend && i < curves.size(); ++i)
        sameLegend = curves[i].label == curves_[i].label && curves[i].colour == curves_[i].colour &&
                     curves[i].style == curves_[i].style && curves[i].toolTip == curves_[i].toolTip;
    if (!sameLegend) background_ = QImage();
    curves_ = std::move(curves);
    range_ = range;
    describe();
    update();
}

// What the plot shows, in words, for a screen reader: each named curve's ends and
// extremes.
void ResponsePlot::describe() {
    QStringList words;
    for (const Curve& c : curves_)
        if (!c.label.isEmpty()) words << DescribeCurve(c.label, c.db);
    words_ = words.join(QLatin1Char(' '));
}

QColor ResponsePlot::curveColour(int colour) const {
    // Whatever the palette, a curve stands out from the plot's background by 3:1 at least.
    const QColor base = palette().color(QPalette::Base);
    if (colour == kTextColour) return WithContrast(palette().color(QPalette::Text), base);
    if (colour <= 0) return WithContrast(palette().color(QPalette::Highlight), base);
    return WithContrast(kFixedHues[size_t(colour - 1) % std::size(kFixedHues)], base);
}

QVector<ResponsePlot::LegendItem> ResponsePlot::legendLayout(int left, int right) const {
    // Above the plot, left to right, in as many rows as the width needs: inside the plot
    // a legend would hide the curves where they matter.
    const QFontMetrics fm = fontMetrics();
    QVector<LegendItem> items;
    int x = left, row = 0;
    for (const Curve& c : curves_) {
        if (c.label.isEmpty()) continue;
        const int width = kSampleWidth + kSampleGap + fm.horizontalAdvance(c.label);
        if (x > left && x + width > right) {
            x = left;
            ++row;
        }
        items.append({&c, QPoint(x, row * fm.height())});
        x += width + kItemSpacing;
    }
    return items;
}

int ResponsePlot::legendRows() const {
    const QFontMetrics fm = fontMetrics();
    const QVector<LegendItem> legend = legendLayout(plotLeft(), width() - plotRightMargin());
    return legend.isEmpty() ? 1 : legend.back().at.y() / fm.height() + 1;
}

int ResponsePlot::plotLeft() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("-72")) + 8;
}

int ResponsePlot::plotRightMargin() const {
    return fontMetrics().horizontalAdvance(QStringLiteral("Hz")) + 6;
}

QRect ResponsePlot::plotRect() const {
    const QFontMetrics fm = fontMetrics();
    const int left = plotLeft();
    const int right = plotRightMargin();
    const int bottom = fm.height() + 4;
    // Room for the legend and for half of the top level's label, which is centred on
    // the plot's upper edge.
    const int top = legendRows() * fm.height() + fm.ascent() / 2 + 3;
    return rect().adjusted(left, top, -right, -bottom);
}

double ResponsePlot::yFor(double db, const QRect& r) const {
    const double t = (range_.topDb - db) / (range_.topDb - range_.bottomDb);
    return r.top() + t * r.height();
}

void ResponsePlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // A painter starts in the application's direction, not the widget's.
    p.setLayoutDirection(layoutDirection());
    const QRect r = plotRect();
    // Everything but the curves changes only with the size, the palette, the font, the dB
    // scale or the legend; a slider moving redraws the curves on a copy of the rest.
    const qreal dpr = p.device()->devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * dpr).toSize();
    if (background_.isNull() || background_.size() != pixels ||
        background_.devicePixelRatioF() != dpr) {
        background_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        background_.setDevicePixelRatio(dpr);
        QPainter bp(&background_);
        bp.setLayoutDirection(layoutDirection());
        bp.fillRect(rect(), palette().color(QPalette::Window));
        if (r.width() >= 10 && r.height() >= 10) {
            bp.fillRect(r, palette().color(QPalette::Base));
            drawGrid(bp, r);
            drawLegend(bp, r);
        }
    }
    p.drawImage(0, 0, background_);
    if (r.width() >= 10 && r.height() >= 10) drawCurves(p, r);
    if (hasFocus()) {
        // The focus mark: a frame in the highlight colour around the drawing area.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(r).adjusted(-2, -2, 2, 2) & QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void ResponsePlot::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void ResponsePlot::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

int ResponsePlot::columns() const {
    const qreal dpr = devicePixelRatioF();
    return std::max(2, int(std::ceil(plotRect().width() * dpr)) + 1);
}

void ResponsePlot::checkColumns() {
    const int now = columns();
    if (now == columns_) return;
    columns_ = now;
    emit columnsChanged();
}

void ResponsePlot::resizeEvent(QResizeEvent* event) {
    background_ = QImage();
    QWidget::resizeEvent(event);
    checkColumns();
}

bool ResponsePlot::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        // Over a legend entry: what that curve is. Elsewhere: the plot's own tool tip.
        const QPoint at = static_cast<QHelpEvent*>(event)->pos();
        const QFontMetrics fm = fontMetrics();
        const QRect r = plotRect();
        for (const LegendItem& item : legendLayout(r.left(), r.right() + 1)) {
            const QRect box(item.at.x(), item.at.y(),
                            kSampleWidth + kSampleGap + fm.horizontalAdvance(item.curve->label),
                            fm.height() + 2);
            if (!box.contains(at) || item.curve->toolTip.isEmpty()) continue;
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), item.curve->toolTip,
                               this, box);
            return true;
        }
    }
    const bool done = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal) checkColumns();
    return done;
}

void ResponsePlot::changeEvent(QEvent* event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::FontChange:
    case QEvent::StyleChange:
    case QEvent::LayoutDirectionChange:
        background_ = QImage();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

void ResponsePlot::drawGrid(QPainter& p, const QRect& r) const {
    const QPalette& pal = palette();
    const QColor major = pal.color(QPalette::Mid);
    const QColor minor = blend(pal.color(QPalette::Base), major, 0.45);
    const QColor label = pal.color(QPalette::WindowText);
    const QFontMetrics fm = fontMetrics();

    // Frequencies: a faint line at 2..9 of each decade, a stronger one at each decade.
    for (double decade = 10; decade <= 10000; decade *= 10)
        for (int m = 1; m <= 9; ++m) {
            const double hz = decade * m;
            if (hz <= kResponseLowHz || hz >= kResponseHighHz) continue;
            const int x = r.left() + int(std::lround(xFraction(hz) * r.width()));
            p.setPen(m == 1 ? major : minor);
            p.drawLine(x, r.top(), x, r.bottom());
            if (m != 1) continue;
            p.setPen(label);
            const QString text = decadeLabel(hz);
            const int w = fm.horizontalAdvance(text);
            p.drawText(x - w / 2, r.bottom() + 2 + fm.ascent(), text);
        }
    p.setPen(label);
    p.drawText(r.right() + 4, r.bottom() + 2 + fm.ascent(), QStringLiteral("Hz"));

    // Levels: a line at every step, labelled as often as the height leaves room for.
    const double rows = (range_.topDb - range_.bottomDb) / range_.stepDb;
    const double rowPixels = r.height() / rows;
    const int labelEvery = std::max(1, int(std::ceil(fm.height() * 1.1 / rowPixels)));
    // Counted from 0 dB, so that 0 dB is always among the labelled lines.
    const long long topStep = std::llround(range_.topDb / range_.stepDb);
    const long long bottomStep = std::llround(range_.bottomDb / range_.stepDb);
    for (long long k = topStep; k >= bottomStep; --k) {
        const double db = double(k) * range_.stepDb;
        const bool labelled = k % labelEvery == 0;
        const int y = int(std::lround(yFor(db, r)));
        p.setPen(k == 0 ? pal.color(QPalette::Text) : (labelled ? major : minor));
        if (k == 0) p.setOpacity(0.6);
        p.drawLine(r.left(), y, r.right(), y);
        p.setOpacity(1);
        if (!labelled) continue;
        p.setPen(label);
        const QString text = ShownNumber(db);
        const int w = fm.horizontalAdvance(text);
        p.drawText(r.left() - 4 - w, y + fm.ascent() / 2 - 1, text);
    }
    // The unit stands on the legend's last row, above the levels.
    p.setPen(label);
    p.drawText(r.left() - 4 - fm.horizontalAdvance(QStringLiteral("dB")),
               legendRows() * fm.height() - fm.height() + 1 + fm.ascent(), QStringLiteral("dB"));

    p.setPen(major);
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0, 0, -1, -1));
}

void ResponsePlot::drawCurves(QPainter& p, const QRect& r) const {
    p.save();
    p.setClipRect(r.adjusted(1, 1, -1, -1));
    p.setRenderHint(QPainter::Antialiasing);
    const qreal dpr = p.device()->devicePixelRatioF();
    QPolygonF run;
    for (const Curve& c : curves_) {
        const qsizetype n = c.db.size();
        if (n < 2) continue;
        const bool atHz = c.hz.size() == n;
        const QColor colour = curveColour(c.colour);
        run.clear();
        for (qsizetype i = 0; i <= n; ++i) {
            // A value that is not finite ends a run of points, as does the end.
            if (i == n || !std::isfinite(c.db[i])) {
                drawWideLine(p, run, colour, c.style, 2, dpr);
                run.clear();
                continue;
            }
            // Far outside the plot the line only needs to leave it.
            const double v =
                std::clamp(c.db[i], range_.bottomDb - range_.stepDb, range_.topDb + range_.stepDb);
            const double x = atHz ? xFraction(c.hz[i]) : double(i) / double(n - 1);
            run.append(QPointF(r.left() + x * r.width(), yFor(v, r)));
        }
    }
    p.restore();
}

void ResponsePlot::drawLegend(QPainter& p, const QRect& r) const {
    const QFontMetrics fm = fontMetrics();
    p.setRenderHint(QPainter::Antialiasing);
    for (const LegendItem& item : legendLayout(r.left(), r.right() + 1)) {
        const int y = item.at.y() + 1;
        const int mid = y + fm.height() / 2;
        p.setPen(QPen(curveColour(item.curve->colour), 2, item.curve->style, Qt::FlatCap));
        p.drawLine(item.at.x(), mid, item.at.x() + kSampleWidth, mid);
        p.setPen(palette().color(QPalette::WindowText));
        p.drawText(item.at.x() + kSampleWidth + kSampleGap, y + fm.ascent(), item.curve->label);
    }
    p.setRenderHint(QPainter::Antialiasing, false);
}

} // namespace hpm
