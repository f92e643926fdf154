/*
 * Turns a list of timed effects into one drawable frame, and runs the value that picks the frame.
 * A controller moves a share from 0 to 1; frameAt scales that share to milliseconds, asks each
 * effect for its progress and merges the results. The effect list is settled on first read, and
 * attaching a controller reads it to set the running time. So the effects must be in place before
 * createAnimation runs, and controller() may be read only after it.
 */
#include "kivo/animations/animation_info.h"

#include <QMetaEnum>
#include <QPointF>
#include <stdexcept>

namespace {

qreal lerp(qreal a, qreal b, qreal t) { return a + (b - a) * t; }

QPointF lerp(const QPointF& a, const QPointF& b, qreal t) { return {lerp(a.x(), b.x(), t), lerp(a.y(), b.y(), t)}; }

}  // namespace

QString animationTriggerName(AnimationTrigger trigger) {
    const QMetaEnum e = QMetaEnum::fromType<AnimationTrigger>();
    return QStringLiteral("AnimationTrigger.") + QLatin1String(e.valueToKey(int(trigger)));
}

KivoAnimationController::KivoAnimationController(QObject* parent) : QObject(parent) {
    animation_.setStartValue(0.0);
    animation_.setEndValue(1.0);
    // A stand-by length until setController gives the real one.
    animation_.setDuration(1);
    connect(&animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) { setValue(v.toReal()); });
    connect(&animation_, &QAbstractAnimation::stateChanged, this, &KivoAnimationController::runningChanged);
}

// `from` becomes the start value, so each repeat begins there again, and the length stays the
// same: a run from 0.5 takes the whole duration at half the speed.
void KivoAnimationController::forward(qreal from, bool repeat) {
    animation_.stop();
    animation_.setLoopCount(repeat ? -1 : 1);
    // Shows the first frame before the animation itself reports anything.
    setValue(from);
    animation_.setStartValue(from);
    animation_.start();
}

void KivoAnimationController::setValue(qreal value) {
    // qFuzzyCompare is relative and is no use near 0, hence the shift by 1. An unchanged value
    // emits nothing.
    if (qFuzzyCompare(value + 1, value_ + 1)) return;
    value_ = value;
    emit valueChanged();
}

AnimationInfo::AnimationInfo(AnimationTrigger trigger, MakeEffects makeEffects, bool applyBeginState, bool loop,
                             QObject* parent)
    : QObject(parent), trigger(trigger), applyBeginState(applyBeginState), loop(loop),
      makeEffects_(std::move(makeEffects)) {}

const QList<AnimationEffect*>& AnimationInfo::effects() {
    // The factory wins over effects declared in QML. The result is kept as a copy, so a child
    // added to declared_ after the first read is not seen.
    if (!effects_) effects_ = makeEffects_ ? makeEffects_(this) : declared_;
    return *effects_;
}

// The effects overlap in time, so the latest end counts, not the sum: effects ending at 300 and at
// 200 + 300 give 500. No effects give 0.
int AnimationInfo::totalDurationMs() {
    int total = 0;
    for (const AnimationEffect* e : effects()) total = std::max(total, e->endMs());
    return total;
}

KivoAnimationController& AnimationInfo::controller() const {
    if (!controller_) throw std::logic_error("animation controller read before createAnimation");
    return *controller_;
}

void AnimationInfo::setController(KivoAnimationController* controller) {
    controller_ = controller;
    // The controller must not be null. Its length is taken once, here; a later change to an
    // effect's delay or duration does not reach it.
    controller_->setDurationMs(totalDurationMs());
    emit controllerChanged();
}

KivoAnimationController* AnimationInfo::ensureController() {
    // The info itself becomes the parent, so this controller lives no longer than the info.
    if (!controller_) createAnimation(*this, this);
    return controller_;
}

AnimationFrame AnimationInfo::frameAt(qreal value) {
    AnimationFrame frame;
    // With a total of 500 ms, value 0.5 means 250 ms; an effect with delay 200 and duration 300 is
    // then a sixth of the way through, before easing.
    const qreal elapsed = value * totalDurationMs();
    for (const AnimationEffect* e : effects()) {
        const qreal t = e->progressAt(elapsed);
        switch (e->kind) {
        case AnimationEffect::Kind::Visibility:
            // There is no in-between: the begin value holds until the progress reaches 1. With
            // several such effects, one that hides is enough to hide the control.
            frame.visible = frame.visible && (t >= 1 ? e->end.toBool() : e->begin.toBool());
            break;
        case AnimationEffect::Kind::Fade:
            // Factors multiply, starting from 1, and offsets add, starting from 0, so effects of
            // the same kind combine: two fades at 0.5 give 0.25.
            frame.opacity *= lerp(e->begin.toReal(), e->end.toReal(), t);
            break;
        case AnimationEffect::Kind::Move: {
            const QPointF p = lerp(e->begin.toPointF(), e->end.toPointF(), t);
            frame.offsetX += p.x();
            frame.offsetY += p.y();
            break;
        }
        case AnimationEffect::Kind::Scale: {
            const QPointF p = lerp(e->begin.toPointF(), e->end.toPointF(), t);
            frame.scaleX *= p.x();
            frame.scaleY *= p.y();
            break;
        }
        case AnimationEffect::Kind::Slide: {
            const QPointF p = lerp(e->begin.toPointF(), e->end.toPointF(), t);
            frame.slideX += p.x();
            frame.slideY += p.y();
            break;
        }
        case AnimationEffect::Kind::Shimmer:
            // Shimmer and tint do not combine: the last one in the list replaces those before it,
            // colour included.
            frame.shimmer = lerp(e->begin.toReal(), e->end.toReal(), t);
            frame.shimmerColor = e->color;
            break;
        case AnimationEffect::Kind::Flip:
            frame.flip += lerp(e->begin.toReal(), e->end.toReal(), t);
            break;
        case AnimationEffect::Kind::Tint:
            frame.tint = lerp(e->begin.toReal(), e->end.toReal(), t);
            frame.tintColor = e->color;
            break;
        case AnimationEffect::Kind::Tilt: {
            const QPointF p = lerp(e->begin.toPointF(), e->end.toPointF(), t);
            frame.tiltX += p.x();
            frame.tiltY += p.y();
            break;
        }
        }
    }
    return frame;
}

QQmlListProperty<AnimationEffect> AnimationInfo::effectItems() { return {this, &declared_}; }

void createAnimation(AnimationInfo& info, QObject* owner) { info.setController(new KivoAnimationController(owner)); }

void setupAnimations(const QList<AnimationInfo*>& infos, QObject* owner) {
    for (AnimationInfo* info : infos) createAnimation(*info, owner);
}
