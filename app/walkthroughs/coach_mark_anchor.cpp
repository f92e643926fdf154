/*
 * Works out a card's left padding, width and right padding, which together fill the available
 * width. The QML type recomputes them from its properties on each read.
 */
#include "walkthroughs/coach_mark_anchor.h"

#include <algorithm>

CoachMarkPlacement placeCoachMark(double availableWidth, double maxWidth, double edgeMargin,
                                  std::optional<double> targetCenterX) {
    const double w = availableWidth;
    const double margin = std::min(edgeMargin, w / 4);
    const double card = std::max(0.0, std::min(maxWidth, w - 2 * margin));
    double left = (w - card) / 2;
    if (targetCenterX && std::isfinite(*targetCenterX)) {
        // Width 400, card 300, margin 20: a target centred at 100 wants left -50 and gets 20,
        // leaving 80 on the right.
        left = std::min(std::max(*targetCenterX - card / 2, margin), std::max(margin, w - margin - card));
    }
    return {left, card, std::max(0.0, w - left - card)};
}

CoachMarkPlacement CoachMarkAnchorLayout::placement() const {
    std::optional<double> centre;
    if (std::isfinite(targetCenterX_)) centre = targetCenterX_;
    return placeCoachMark(availableWidth_, maxWidth_, edgeMargin_, centre);
}
