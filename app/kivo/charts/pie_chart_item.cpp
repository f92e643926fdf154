/*
 * Paints a ring chart from category maps and enlarges the section under the finger. New sums and
 * touch changes both go through relayout(), which recomputes layout_ and decides whether the radii
 * animate or jump. layout_ holds the final radii, used for hit testing, badges and the title,
 * while shownRadii_ holds those being drawn. A touched index is a position in layout_.sections and
 * stays valid because new sums clear it first.
 */
#include "kivo/charts/pie_chart_item.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "kivo/charts/chart_animation.h"

namespace {

// A ring piece between two radii, angles in degrees clockwise from pointing right.
QPainterPath ringSection(QPointF centre, double inner, double outer, double start, double sweep) {
    QPainterPath path;
    const QRectF outerBox(centre.x() - outer, centre.y() - outer, 2 * outer, 2 * outer);
    const QRectF innerBox(centre.x() - inner, centre.y() - inner, 2 * inner, 2 * inner);
    // QPainterPath counts angles anticlockwise.
    path.arcMoveTo(outerBox, -start);
    path.arcTo(outerBox, -start, -sweep);
    // Returns along the inner edge from the end angle to the start. arcTo joins the two arcs with
    // a straight line, which forms one side, and closing the path forms the other.
    path.arcTo(innerBox, -(start + sweep), sweep);
    path.closeSubpath();
    return path;
}

}  // namespace

FLPieChartv2::FLPieChartv2(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    setAntialiasing(true);
    setUpChartAnimation(animation_);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& t) {
        const double f = t.toDouble();
        for (qsizetype i = 0; i < shownRadii_.size() && i < layout_.sections.size(); ++i) {
            // Halfway through a selection a radius going from 80 to 90 is drawn at 85. relayout()
            // sets both lists to equal length before starting the animation.
            shownRadii_[i] = fromRadii_[i] + (layout_.sections[i].radius - fromRadii_[i]) * f;
        }
        update();
    });
    connect(this, &FLPieChartv2::styleChanged, this, [this] { update(); });
}

void FLPieChartv2::setCategorySums(const QVariantList& sums) {
    categorySums_ = sums;
    inputs_.clear();
    inputs_.reserve(sums.size());
    for (const QVariant& v : sums) {
        const QVariantMap m = v.toMap();
        const QVariant amount = m.value(QStringLiteral("totalAmount"));
        // A missing or null amount stays unset, and layout() then makes no section for it.
        inputs_.append({m.value(QStringLiteral("categoryTitle")).toString(),
                        amount.isValid() && !amount.isNull() ? std::optional<double>(amount.toDouble()) : std::nullopt,
                        m.value(QStringLiteral("categoryIcon")).toString()});
    }
    touched_.reset();
    relayout(true);
}

void FLPieChartv2::setCurrencySymbol(const QString& symbol) {
    if (currencySymbol_ == symbol) return;
    currencySymbol_ = symbol;
    // The symbol changes no angle or radius, so the layout is kept and a running animation goes
    // on.
    emit layoutChanged();
    update();
}

void FLPieChartv2::relayout(bool animate) {
    // Must be read before layout_ is replaced, since the identity is computed from it. A touch
    // leaves the count and total alone and therefore animates; sums with another total are drawn
    // at once.
    const QString before = chartIdentity();
    const QList<double> previous = shownRadii_;
    layout_ = PieChartGeometry::layout(inputs_, touched_);
    shownRadii_.clear();
    for (const PieSection& s : layout_.sections) shownRadii_.append(s.radius);
    animation_.stop();
    // Only the same chart animates; another one is drawn at once.
    if (animate && !before.isEmpty() && before == chartIdentity() && previous.size() == shownRadii_.size()) {
        fromRadii_ = previous;
        shownRadii_ = previous;
        animation_.start();
    }
    emit layoutChanged();
    update();
}

QVariantList FLPieChartv2::badges() const {
    QVariantList result;
    for (const PieSection& s : layout_.sections) {
        if (!s.showsBadge) continue;
        // Uses the section's final radius, so a badge jumps from 128 to 139 from the centre when
        // its section is touched, while the ring grows gradually.
        const QPointF at = centre() + PieChartGeometry::sectionAnchor(s, PieChartGeometry::kBadgeDistance);
        result.append(QVariantMap{{QStringLiteral("x"), at.x()}, {QStringLiteral("y"), at.y()},
                                  {QStringLiteral("icon"), s.icon}});
    }
    return result;
}

int FLPieChartv2::sectionAt(double x, double y) const {
    return PieChartGeometry::sectionAt(layout_, QPointF(x, y) - centre()).value_or(-1);
}

QColor FLPieChartv2::sectionColor(int index) const {
    if (index < 0 || index >= layout_.sections.size()) return {};
    return layout_.sections[index].color;
}

QString FLPieChartv2::sectionTitle(int index) const {
    // Only the touched section has a title; with no touch, each index gives an empty text.
    if (index < 0 || index != touched_) return {};
    const PieSection& s = layout_.sections[index];
    return PieChartGeometry::selectedTitle(s.title, currencySymbol_, s.amount);
}

void FLPieChartv2::touchAt(double x, double y) {
    // The selected section reaches 10 further out, so a finger that slides to 125 from the centre
    // keeps it selected, although a first touch there would miss.
    const std::optional<int> hit = PieChartGeometry::sectionAt(layout_, QPointF(x, y) - centre());
    if (hit == touched_) return;
    touched_ = hit;
    relayout(true);
}

void FLPieChartv2::endTouch() {
    if (!touched_) return;
    touched_.reset();
    relayout(true);
}

void FLPieChartv2::mousePressEvent(QMouseEvent* event) {
    if (!hasChart()) {
        event->ignore();
        return;
    }
    touchAt(event->position().x(), event->position().y());
    event->accept();
}

void FLPieChartv2::mouseMoveEvent(QMouseEvent* event) { touchAt(event->position().x(), event->position().y()); }
void FLPieChartv2::mouseReleaseEvent(QMouseEvent*) { endTouch(); }
// Covers a gesture taken over by another item, where no release comes; after a release it does
// nothing more.
void FLPieChartv2::mouseUngrabEvent() { endTouch(); }

void FLPieChartv2::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // Badge positions are measured from the item's centre, so they change with its size but not
    // when it merely moves.
    if (newGeometry.size() != oldGeometry.size()) emit layoutChanged();
}

void FLPieChartv2::paint(QPainter* painter) {
    if (layout_.isEmpty()) return;
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF c = centre();
    // The gap: half of it taken off each side of a section, at its outer edge.
    for (qsizetype i = 0; i < layout_.sections.size(); ++i) {
        const PieSection& s = layout_.sections[i];
        const double outer = PieChartGeometry::kHoleRadius + shownRadii_.value(i, s.radius);
        // Turns half the gap into an angle at the outer edge: 1 pixel at radius 120 is about 0.48
        // degrees. The same angle spans less near the hole, so the gap narrows inwards.
        const double gapDegrees = layout_.gap > 0 ? (layout_.gap / 2) / outer * 180 / M_PI : 0;
        // A section thinner than the gap would get a negative sweep and be drawn backwards; it is
        // left empty instead.
        const double sweep = std::max(0.0, s.sweepAngle - 2 * gapDegrees);
        painter->fillPath(ringSection(c, PieChartGeometry::kHoleRadius, outer, s.startAngle + gapDegrees, sweep), s.color);
    }
    if (!touched_ || *touched_ >= layout_.sections.size()) return;
    // Drawn after the loop, so that no neighbouring section covers the title.
    const PieSection& s = layout_.sections[*touched_];
    const QPointF at = c + PieChartGeometry::sectionAnchor(s, PieChartGeometry::kTitleDistance);
    QFont font = painter->font();
    font.setPixelSize(12);
    font.setWeight(QFont::DemiBold);
    painter->setFont(font);
    painter->setPen(titleColor_);
    painter->drawText(QRectF(at.x() - 80, at.y() - 20, 160, 40), Qt::AlignCenter,
                      PieChartGeometry::selectedTitle(s.title, currencySymbol_, s.amount));
}
