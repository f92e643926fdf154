/*
 * Drives the horizontal offset of a period page from drags and from a single shared animation.
 * Drag updates add to the offset, and the release asks decideSwipeEnd whether to step or to spring
 * back. A step runs as two chained phases, out and in, with the period changed between them while
 * the content is off to the side. The animating flag spans both phases and blocks drags until the
 * second has finished.
 */
#include "component/period/period_selection/period_swipe_mixin.h"

#include "component/period/period_selection/selected_period.h"

namespace {

// The slide-out speeds up to the edge, the slide-in and the spring-back slow down into
// place: the cubic Béziers (0.42, 0, 1, 1) and (0, 0, 0.58, 1).
QEasingCurve cubicBezier(QPointF c1, QPointF c2) {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(c1, c2, QPointF(1, 1));
    return curve;
}

const QEasingCurve kEaseIn = cubicBezier(QPointF(0.42, 0), QPointF(1, 1));
const QEasingCurve kEaseOut = cubicBezier(QPointF(0, 0), QPointF(0.58, 1));

}  // namespace

PeriodSwipeMixin::PeriodSwipeMixin(std::function<int()> kind, std::function<void(bool)> step,
                                             QObject* parent)
    : QObject(parent), kind_(std::move(kind)), step_(std::move(step)) {
    // Every frame passes through setOffset, so the view hears of animated and dragged movement in
    // the same way.
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setOffset(v.toDouble()); });
}

void PeriodSwipeMixin::onDragUpdate(double deltaX) {
    if (animating_) return;
    setOffset(offset_ + deltaX);
}

void PeriodSwipeMixin::onDragEnd(double velocity, double width) {
    if (animating_) return;
    // The kind is asked for at the release, so a change of kind since construction is respected.
    switch (decideSwipeEnd(kind_(), velocity, offset_, width)) {
    case SwipeDecision::Forward: completeSwipe(true, width); break;
    case SwipeDecision::Back: completeSwipe(false, width); break;
    case SwipeDecision::SnapBack: snapBack(); break;
    }
}

void PeriodSwipeMixin::completeSwipe(bool forward, double width) {
    if (animating_) return;
    animating_ = true;
    // The flag shares its signal with the offset, which has not changed yet, so the signal is sent
    // by hand.
    emit swipeOffsetChanged();
    const double exit = forward ? -width : width;
    // With a width of 400 and a forward swipe released at -180, the offset runs to -400, the
    // period steps, the offset jumps to 400 and then runs to 0.
    runPhase(offset_, exit, kOutMs, kEaseIn, [this, forward, exit] {
        step_(forward);
        setOffset(-exit);
        runPhase(-exit, 0, kInMs, kEaseOut, [this] {
            animating_ = false;
            setOffset(0);
            // The offset is normally 0 already, so setOffset stays silent and the cleared flag
            // needs its own signal.
            emit swipeOffsetChanged();
        });
    });
}

void PeriodSwipeMixin::snapBack() { runPhase(offset_, 0, kSnapBackMs, kEaseOut, {}); }

void PeriodSwipeMixin::setOffset(double offset) {
    if (offset == offset_) return;
    offset_ = offset;
    emit swipeOffsetChanged();
}

void PeriodSwipeMixin::runPhase(double from, double to, int ms, QEasingCurve curve, std::function<void()> then) {
    // A new phase takes the animation over from the running one.
    disconnect(finished_);
    // The old phase's continuation has to be gone by now, or it would run when the new phase ends.
    animation_.stop();
    animation_.setStartValue(from);
    animation_.setEndValue(to);
    animation_.setDuration(ms);
    animation_.setEasingCurve(curve);
    if (then) {
        finished_ = connect(&animation_, &QVariantAnimation::finished, this, [this, then = std::move(then)] {
            // Disconnecting can destroy the lambda that holds the continuation, hence the local
            // copy. It must also come before the call, since next may start a phase that stores a
            // new connection in finished_.
            const std::function<void()> next = then;  // the connection goes before it runs
            disconnect(finished_);
            next();
        });
    }
    animation_.start();
}
