#pragma once

#include <QColor>
#include <QList>
#include <QPointF>
#include <QString>
#include <optional>

// One category handed to the ring chart.
struct PieInput {
    QString title;
    std::optional<double> amount;
    QString icon;
};

// One drawn section: its angles (degrees, 0 pointing right, growing clockwise), colour,
// radius (the ring's width outside the hole) and whether its icon badge shows.
struct PieSection {
    int sourceIndex = 0;  // the position among the inputs
    QString title;
    QString icon;
    double amount = 0;
    double startAngle = 0;
    double sweepAngle = 0;
    QColor color;
    double radius = 0;
    bool showsBadge = false;
};

struct PieLayout {
    QList<PieSection> sections;
    double total = 0;
    double gap = 0;  // between sections, 0 with a single one

    bool isEmpty() const { return sections.isEmpty(); }
};

namespace PieChartGeometry {

inline constexpr double kRadius = 80;
inline constexpr double kSelectedRadius = 90;
inline constexpr double kHoleRadius = 40;
inline constexpr double kGap = 2;
inline constexpr double kBadgeDistance = 1.1;
inline constexpr double kTitleDistance = 0.6;
inline constexpr double kBadgeMinPercent = 5;

// Section colours: nine fixed ones, repeated from the tenth on, fading step by step.
QColor sectionColor(int position);
// Sections of the positive amounts in the given order (unset, NaN, infinite and
// negative amounts get none); empty when nothing is positive.
PieLayout layout(const QList<PieInput>& inputs, std::optional<int> touched);
// The section (position in layout.sections) under a point given from the centre; the
// hole and the outside hit nothing.
std::optional<int> sectionAt(const PieLayout& layout, QPointF fromCentre);
// Where a section's badge or title sits, from the centre: past the hole by the given
// share of the section's radius.
QPointF sectionAnchor(const PieSection& section, double share);
// The touched section's text: its title and, below, the symbol and whole amount.
QString selectedTitle(const QString& title, const QString& symbol, double amount);
// The chart's identity; while it holds, changes animate, otherwise it is drawn anew.
QString identity(const PieLayout& layout);

}  // namespace PieChartGeometry
