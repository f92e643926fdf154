/*
 * Turns a moment of the whole animation into one effect's eased progress, held at the curve's
 * start before the delay and at its end afterwards.
 */
#include "kivo/animations/animation_effect.h"

#include <algorithm>

qreal AnimationEffect::progressAt(qreal elapsedMs) const {
    // Keeps the division below from a zero length: such an effect jumps from 0 to 1 at its delay.
    if (durationMs <= 0) return elapsedMs >= delayMs ? 1.0 : 0.0;
    const qreal linear = std::clamp((elapsedMs - delayMs) / durationMs, 0.0, 1.0);
    return QEasingCurve(curve).valueForProgress(linear);
}
