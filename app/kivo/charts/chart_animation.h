#pragma once

#include <QVariantAnimation>

// The charts move to new data linearly over 150 ms: the animation runs a share from
// 0 to 1 that the chart blends its old and new shape by.
inline void setUpChartAnimation(QVariantAnimation& animation) {
    animation.setDuration(150);
    animation.setEasingCurve(QEasingCurve::Linear);
    animation.setStartValue(0.0);
    animation.setEndValue(1.0);
}
