/*
 * Paints bars, an average line and labels, and reports which bar a press was released on. Two sets
 * of heights are kept: values_ holds the targets, which serve the axis, hit testing and barTops,
 * while shownValues_ holds what is painted and moves towards the targets during the animation. A
 * tooltip is therefore placed at a bar's final height from the start. New values or a new average
 * emit valuesChanged, which also emits layoutChanged, so bindings to barTops are read again.
 */
#include "kivo/charts/bar_chart_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "kivo/charts/bar_chart_geometry.h"
#include "kivo/charts/chart_animation.h"

namespace {

// A bar with rounded top corners and a square foot.
QPainterPath roundedTopBar(const QRectF& r) {
    // Limits the rounding for a low or narrow bar, so the corners neither cross nor reach below
    // its foot.
    const double radius = std::min({BarChartGeometry::kTopRadius, r.width() / 2, r.height()});
    QPainterPath path;
    path.moveTo(r.bottomLeft());
    path.lineTo(r.left(), r.top() + radius);
    path.quadTo(r.topLeft(), QPointF(r.left() + radius, r.top()));
    path.lineTo(r.right() - radius, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + radius));
    path.lineTo(r.bottomRight());
    path.closeSubpath();
    return path;
}

}  // namespace

KivoBarChart::KivoBarChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setUpChartAnimation(animation_);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        const double f = t.toDouble();
        // Indexes three lists alike, which holds because setValues starts the animation only when
        // the counts match. From 10 to 20, a share of 0.25 shows 12.5.
        for (qsizetype i = 0; i < shownValues_.size(); ++i)
            shownValues_[i] = fromValues_[i] + (values_[i] - fromValues_[i]) * f;
        update();
    });
    connect(this, &KivoBarChart::styleChanged, this, [this] { update(); });
    connect(this, &KivoBarChart::valuesChanged, this, &KivoBarChart::layoutChanged);
}

void KivoBarChart::setValues(const QVariantList& values) {
    valueList_ = values;
    // Taken before anything changes. If an animation is still running, these are the heights now
    // on screen, so the next one starts from there without a jump.
    const QList<double> before = shownValues_;
    values_.clear();
    for (const QVariant& v : values) values_.append(std::max(0.0, v.toDouble()));
    animation_.stop();
    shownValues_ = values_;
    // The same bars move to their new heights; another count of bars is drawn at once.
    if (before.size() == values_.size() && before != values_) {
        // Both lists must be set before the start, as the animation's handler reads one and writes
        // the other.
        fromValues_ = before;
        shownValues_ = before;
        animation_.start();
    }
    emit valuesChanged();
    update();
}

void KivoBarChart::setAverage(double average) {
    if (average_ == average) return;
    average_ = average;
    // The average can raise the axis top and so move every bar; that is why it shares the signal
    // of the values.
    emit valuesChanged();
    update();
}

double KivoBarChart::axisTop() const {
    return BarChartGeometry::axisTop(values_, average_ > 0 ? std::optional(average_) : std::nullopt);
}

int KivoBarChart::barAt(double x, double y) const {
    return BarChartGeometry::barAt(size(), values_, axisTop(), QPointF(x, y)).value_or(-1);
}

QPointF KivoBarChart::barTop(int index) const {
    if (index < 0 || index >= values_.size()) return {};
    // Uses the target value, not the one being animated.
    const QRectF bar = BarChartGeometry::barRect(size(), int(values_.size()), index, values_[index], axisTop());
    return {bar.center().x(), bar.top()};
}

QVariantList KivoBarChart::barTops() const {
    QVariantList tops;
    for (int i = 0; i < values_.size(); ++i) tops.append(barTop(i));
    return tops;
}

void KivoBarChart::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Bar tops are in the item's own coordinates, so a mere move leaves them as they are.
    if (newGeometry.size() != oldGeometry.size()) emit layoutChanged();
}

void KivoBarChart::mousePressEvent(QMouseEvent* event) {
    if (barAt(event->position().x(), event->position().y()) < 0) {
        // An ignored press goes on to the items beneath, and this item gets no release for it.
        event->ignore();
        return;
    }
    event->accept();
}

void KivoBarChart::mouseReleaseEvent(QMouseEvent* event) {
    // Only the place of release counts: a press on one bar released on another reports the second,
    // and a release off the bars reports nothing.
    const int bar = barAt(event->position().x(), event->position().y());
    if (bar >= 0) emit barTapped(bar);
}

void KivoBarChart::paint(QPainter* painter) {
    painter->setRenderHint(QPainter::Antialiasing);
    const int count = int(shownValues_.size());
    // The axis takes its new scale at once while the bars still move. When a lone bar falls from
    // 100 to 10, the top is 11.5 straight away, and the bar keeps the full plot height until its
    // shown value drops below that.
    const double top = axisTop();
    for (int i = 0; i < count; ++i) {
        const QRectF bar = BarChartGeometry::barRect(size(), count, i, shownValues_[i], top);
        if (bar.height() > 0) painter->fillPath(roundedTopBar(bar), barColor_);
    }
    // Drawn after the bars, so the line lies over them.
    if (average_ > 0) {
        QPen dashed(lineColor_, 1);
        dashed.setDashPattern({4, 4});
        painter->setPen(dashed);
        const double y = BarChartGeometry::valueY(size(), average_, top);
        painter->drawLine(QPointF(0, y), QPointF(width(), y));
    }
    paintLabels(painter);
}

// Each label keeps to its slot: a label too wide for it is drawn smaller.
void KivoBarChart::paintLabels(QPainter* painter) {
    const int count = int(shownValues_.size());
    // The label list may be shorter or longer than the values: bars without a label stay bare and
    // extra labels are left out.
    for (int i = 0; i < count && i < labels_.size(); ++i) {
        const QRectF slot = BarChartGeometry::labelRect(size(), count, i).adjusted(1, 0, -1, 0);
        QFont font = labelFont_;
        // value() gives an empty variant past the end of the list, which reads as false.
        const bool emphasised = emphasised_.value(i).toBool();
        // Set before measuring, since the heavier weight can make the text wider.
        if (emphasised) font.setWeight(QFont::DemiBold);
        const double natural = QFontMetricsF(font).horizontalAdvance(labels_[i]);
        if (natural > slot.width() && natural > 0) {
            const double shrink = slot.width() / natural;
            // A font sized in points reports a pixel size of -1, so each unit is scaled in its own
            // way. A label 40 wide in a slot of 30 takes a 12 pixel font down to 9; the size never
            // falls below 1.
            if (font.pixelSize() > 0) font.setPixelSize(std::max(1, int(font.pixelSize() * shrink)));
            else font.setPointSizeF(std::max(1.0, font.pointSizeF() * shrink));
        }
        painter->setFont(font);
        painter->setPen(emphasised ? emphasisColor_ : labelColor_);
        painter->drawText(slot, Qt::AlignCenter, labels_[i]);
    }
}
