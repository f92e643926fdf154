/*
 * Turns two lists, dates and amounts, into plotted points and paints them as a filled curve with
 * axis labels and a tooltip. Setting either list runs prepare(), which rebuilds points_ and, when
 * the slot count is unchanged, starts an animation from the heights on screen. points_ holds the
 * final amounts and shownValues_ the heights drawn right now; texts and the axis come from the
 * former, the curve and hit testing from the latter. Format setters only ask for a repaint, and
 * mouse events only move touched_, which paint() reads last.
 */
#include "kivo/charts/line_chart_item.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kivo/charts/chart_animation.h"
#include "kivo/custom_functions/amount_text.h"

namespace {

const QColor kLineColor(0x4C, 0x8D, 0xF5);
const QColor kLabelColor(0x9E, 0x9E, 0x9E);

}  // namespace

LineChartItem::LineChartItem(LineChartKind kind, QQuickItem* parent) : QQuickPaintedItem(parent), kind_(kind) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setUpChartAnimation(animation_);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        const double f = t.toDouble();
        for (qsizetype i = 0; i < shownValues_.size() && i < points_.size(); ++i) {
            // Blends from the height at the start to the final one: from 10 to 30, an f of 0.5
            // gives 20. prepare() fills fromValues_ and shownValues_ with the same length before
            // it starts the animation, so i is valid in both.
            shownValues_[i] = fromValues_[i] + (points_[i].value - fromValues_[i]) * f;
        }
        update();
    });
    connect(this, &LineChartItem::formatChanged, this, [this] { update(); });
}

// The lists arrive one at a time. While their lengths differ there are no points, so a change of
// slot count passes through an empty chart and the new line appears without animation.
void LineChartItem::setDates(const QVariantList& dates) {
    dates_ = dates;
    prepare();
}

void LineChartItem::setValues(const QVariantList& values) {
    values_ = values;
    prepare();
}

void LineChartItem::setCurrencySymbol(const QString& symbol) {
    if (currencySymbol_ == symbol) return;
    currencySymbol_ = symbol;
    emit formatChanged();
}

void LineChartItem::setShortForm(bool on) {
    if (shortForm_ == on) return;
    shortForm_ = on;
    emit formatChanged();
}

void LineChartItem::setDotSeparator(bool on) {
    if (dotSeparator_ == on) return;
    dotSeparator_ = on;
    emit formatChanged();
}

void LineChartItem::setCurrencyAfter(bool on) {
    if (currencyAfter_ == on) return;
    currencyAfter_ = on;
    emit formatChanged();
}

void LineChartItem::setLocale(const QString& locale) {
    if (locale_ == locale) return;
    locale_ = locale;
    emit formatChanged();
}

void LineChartItem::prepare() {
    QList<QDateTime> dates;
    dates.reserve(dates_.size());
    for (const QVariant& d : dates_) dates.append(d.toDateTime());
    QList<double> values;
    values.reserve(values_.size());
    // An entry that is no number becomes NaN rather than being dropped, so later amounts keep
    // their dates and the lengths still match.
    for (const QVariant& v : values_) values.append(v.canConvert<double>() ? v.toDouble() : std::nan(""));
    const QList<ChartPoint> previous = points_;
    // Heights on screen, not final ones: a change in the middle of an animation continues from
    // where the line is. Both copies must be taken before the members are replaced.
    const QList<double> previousShown = shownValues_;
    points_ = LineChartGeometry::preparePoints(dates, values);
    fixedTop_.reset();
    // In the other kinds fixedTop_ stays unset and valueAxis() picks the top from the points.
    if (kind_ == LineChartKind::Year) fixedTop_ = LineChartGeometry::yearAxisTop(points_);
    ++preparedCount_;
    // The touched index belongs to the old points and may not exist among the new ones.
    touched_.reset();
    shownValues_.clear();
    for (const ChartPoint& p : points_) shownValues_.append(p.value);
    // The same slots move to their new heights; a new shape is drawn at once.
    animation_.stop();
    if (!previous.isEmpty() && previous.size() == points_.size() && previousShown.size() == points_.size()) {
        fromValues_ = previousShown;
        shownValues_ = previousShown;
        // Starts last, because the valueChanged handler reads points_, fromValues_ and
        // shownValues_.
        animation_.start();
    }
    emit pointsChanged();
    emit touchedChanged();
    update();
}

// Uses the final amounts, so the axis takes its new scale at once and stays still while the line
// moves.
double LineChartItem::axisTop() const { return LineChartGeometry::valueAxis(points_, fixedTop_).top; }

QString LineChartItem::amountText(bool withSymbol, double amount) const {
    return formatAmount(amount, shortForm_, withSymbol ? currencySymbol_ : QString(), dotSeparator_, currencyAfter_);
}

QStringList LineChartItem::valueLabels() const {
    QStringList labels;
    if (points_.isEmpty()) return labels;
    for (double v : LineChartGeometry::valueAxis(points_, fixedTop_).labelValues) labels.append(amountText(false, v));
    return labels;
}

QStringList LineChartItem::dateLabels() const {
    QStringList labels;
    // Slots without a label still add an empty text, so an index here is also a point index.
    for (int i = 0; i < points_.size(); ++i) labels.append(LineChartGeometry::dateLabel(kind_, points_, i, locale_));
    return labels;
}

QString LineChartItem::tooltipText(int index) const {
    if (index < 0 || index >= points_.size()) return {};
    const ChartPoint& p = points_[index];
    return LineChartGeometry::tooltipDate(kind_, p.date, locale_) + QLatin1Char('\n') + amountText(true, p.value);
}

// Points at their currently drawn heights. paint(), pointAt() and touchAt() share this, so a touch
// is tested against what is on screen.
QList<QPointF> LineChartItem::positions(double top) const {
    const QRectF area = LineChartGeometry::plotArea(size());
    QList<QPointF> result;
    result.reserve(points_.size());
    for (qsizetype i = 0; i < points_.size(); ++i) {
        ChartPoint shown = points_[i];
        if (i < shownValues_.size()) shown.value = shownValues_[i];
        result.append(LineChartGeometry::pointPosition(shown, int(points_.size()), top, area));
    }
    return result;
}

int LineChartItem::pointAt(double x) const {
    return LineChartGeometry::pointNear(positions(axisTop()), x).value_or(-1);
}

void LineChartItem::touchAt(double x) {
    const std::optional<int> hit = LineChartGeometry::pointNear(positions(axisTop()), x);
    // Two unset values compare equal too, so signals and repaints happen only when the picked
    // point changes. Moving out of reach of the points gives an unset hit and hides the tooltip.
    if (hit == touched_) return;
    touched_ = hit;
    emit touchedChanged();
    update();
}

void LineChartItem::clearTouch() {
    if (!touched_) return;
    touched_.reset();
    emit touchedChanged();
    update();
}

void LineChartItem::mousePressEvent(QMouseEvent* event) {
    if (points_.isEmpty()) {
        // An ignored press can go to an item beneath; an accepted one makes this item receive the
        // moves and the release.
        event->ignore();
        return;
    }
    touchAt(event->position().x());
    event->accept();
}

void LineChartItem::mouseMoveEvent(QMouseEvent* event) { touchAt(event->position().x()); }
void LineChartItem::mouseReleaseEvent(QMouseEvent*) { clearTouch(); }
// Another item, such as a scrolling list, can take over the gesture, and then no release arrives.
// After a normal release this finds nothing left to clear.
void LineChartItem::mouseUngrabEvent() { clearTouch(); }

void LineChartItem::paint(QPainter* painter) {
    if (points_.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QRectF area = LineChartGeometry::plotArea(size());
    const ValueAxis axis = LineChartGeometry::valueAxis(points_, fixedTop_);
    QFont labelFont = painter->font();
    labelFont.setPixelSize(11);
    painter->setFont(labelFont);

    // Grid and value labels.
    QColor grid(Qt::gray);
    grid.setAlphaF(0.15);
    for (double v : axis.labelValues) {
        // The axis starts at 0 on the bottom edge: with a top of 200, the value 50 lies a quarter
        // of the way up.
        const double y = area.bottom() - area.height() * v / axis.top;
        painter->setPen(QPen(grid, 1));
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
        painter->setPen(kLabelColor);
        painter->drawText(QRectF(0, y - 8, LineChartGeometry::kLeftReserved - 6, 16), Qt::AlignRight | Qt::AlignVCenter,
                          amountText(false, v));
    }

    // Date labels, one slot per point.
    const int n = int(points_.size());
    const QList<QPointF> at = positions(axis.top);
    // n points have n - 1 gaps: 7 points over 300 pixels are 50 apart. A single point takes the
    // full width, which avoids dividing by zero.
    const double slot = n > 1 ? area.width() / (n - 1) : area.width();
    for (int i = 0; i < n; ++i) {
        const QString label = LineChartGeometry::dateLabel(kind_, points_, i, locale_);
        if (label.isEmpty()) continue;
        // A text wider than its slot gets a wider box, still centred on its point, so it is not
        // cut off.
        const double w = std::max(slot, QFontMetricsF(labelFont).horizontalAdvance(label) + 4);
        painter->setPen(kLabelColor);
        painter->drawText(QRectF(at[i].x() - w / 2, area.bottom() + 4, w, 16), Qt::AlignHCenter | Qt::AlignTop, label);
    }

    // The line and the area under it.
    QPainterPath line;
    line.moveTo(at.first());
    for (const CurveSegment& s : LineChartGeometry::curve(at)) line.cubicTo(s.control1, s.control2, s.to);
    // Copied before the path is closed, so that the stroke below follows only the curve and not
    // the sides and base of the area.
    QPainterPath fill = line;
    fill.lineTo(at.last().x(), area.bottom());
    fill.lineTo(at.first().x(), area.bottom());
    fill.closeSubpath();
    // The gradient spans the whole plot area, not the curve's own height, so low stretches of the
    // line have a fainter fill than high ones.
    QLinearGradient gradient(0, area.top(), 0, area.bottom());
    QColor top = kLineColor;
    top.setAlphaF(0.2);
    QColor bottom = kLineColor;
    bottom.setAlphaF(0);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter->fillPath(fill, gradient);
    painter->setPen(QPen(kLineColor, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(line);

    // The tooltip of the touched point.
    if (!touched_ || *touched_ >= n) return;
    // The amount shown is the final one even while the box follows the moving point.
    const ChartPoint& p = points_[*touched_];
    const QString dateLine = LineChartGeometry::tooltipDate(kind_, p.date, locale_);
    const QString amountLine = amountText(true, p.value);
    QFont dateFont = labelFont;
    QFont amountFont = labelFont;
    amountFont.setPixelSize(12);
    amountFont.setBold(true);
    // The wider text plus 16, at most 120: texts of 60 and 80 give 96, while one of 130 gives 120.
    const double width = std::min(120.0, std::max(QFontMetricsF(dateFont).horizontalAdvance(dateLine),
                                                  QFontMetricsF(amountFont).horizontalAdvance(amountLine)) +
                                             16);
    const double height = 40;
    QRectF box(at[*touched_].x() - width / 2, at[*touched_].y() - height - 8, width, height);
    if (box.left() < 0) box.moveLeft(0);
    if (box.right() > this->width()) box.moveRight(this->width());
    // Near the top edge the box covers its point instead of leaving the item: for a point at y 30
    // it would start at -18 and is moved to 0.
    if (box.top() < 0) box.moveTop(0);
    painter->setPen(Qt::NoPen);
    painter->setBrush(QColor(0x21, 0x21, 0x21, 0xE6));
    painter->drawRoundedRect(box, 8, 8);
    QColor dim(Qt::white);
    dim.setAlphaF(0.7);
    painter->setFont(dateFont);
    painter->setPen(dim);
    painter->drawText(QRectF(box.left(), box.top() + 4, box.width(), 16), Qt::AlignHCenter, dateLine);
    painter->setFont(amountFont);
    painter->setPen(Qt::white);
    // Shortening takes effect only when the width limit of 120 applied; otherwise the box has room
    // for the whole amount.
    painter->drawText(QRectF(box.left() + 4, box.top() + 20, box.width() - 8, 16), Qt::AlignHCenter,
                      QFontMetricsF(amountFont).elidedText(amountLine, Qt::ElideRight, box.width() - 8));
}
