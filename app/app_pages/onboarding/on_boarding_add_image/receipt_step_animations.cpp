/*
 * Builds the page's animations and returns them by name for QML to look up. Small helpers turn a
 * delay and a duration into an AnimationInfo whose effects come from a function that receives
 * their owner. make() combines these with three hand-written ones, then passes the whole set to
 * setupAnimations() before returning it. The delays stagger the entrances, so changing one shifts
 * its place among the others.
 */
#include "app_pages/onboarding/on_boarding_add_image/receipt_step_animations.h"

#include <QColor>
#include <QPointF>

#include "kivo/animations/animation_info.h"

namespace {

using Kind = AnimationEffect::Kind;
using Curve = QEasingCurve::Type;

// The effects are passed as a function, not as finished objects, so each one can be created with
// the owner it is given.
AnimationInfo* pageLoad(QObject* page, AnimationInfo::MakeEffects effects, bool loop = false) {
    return new AnimationInfo(AnimationTrigger::onPageLoad, std::move(effects), false, loop, page);
}

AnimationInfo* fadeIn(QObject* page, int delayMs, int ms, bool loop = false) {
    return pageLoad(
        page,
        [=](QObject* owner) {
            // The delay and duration are captured by value, so the function stays valid after
            // fadeIn() has returned.
            return QList<AnimationEffect*>{new AnimationEffect(Kind::Fade, delayMs, ms, 0.0, 1.0, Curve::InOutQuad, owner)};
        },
        loop);
}

// Shrinks from twice its size into place while it fades in.
AnimationInfo* settleIn(QObject* page, int delayMs, int ms) {
    return pageLoad(page, [=](QObject* owner) {
        return QList<AnimationEffect*>{
            new AnimationEffect(Kind::Scale, delayMs, ms, QPointF(2, 2), QPointF(1, 1), Curve::InOutQuad, owner),
            new AnimationEffect(Kind::Fade, delayMs, ms, 0.0, 1.0, Curve::InOutQuad, owner)};
    });
}

// Comes down from 100 points above while it fades in.
AnimationInfo* comeDown(QObject* page, int delayMs, int ms, Curve curve) {
    return pageLoad(page, [=](QObject* owner) {
        return QList<AnimationEffect*>{
            new AnimationEffect(Kind::Move, delayMs, ms, QPointF(0, -100), QPointF(0, 0), curve, owner),
            new AnimationEffect(Kind::Fade, delayMs, ms, 0.0, 1.0, curve, owner)};
    });
}

}  // namespace

QVariantMap ReceiptStepAnimations::make(QObject* page) {
    // Each scan brings the avatar in from the left, large and dark, to its own size and colours.
    auto* avatarScan = new AnimationInfo(
        AnimationTrigger::onActionTrigger,
        [](QObject* owner) {
            // Tint and scale run from 600 to 1600 ms and the move from 0 to 1000 ms, so the avatar
            // is still sliding for the first 400 ms of its shrinking and brightening. The colour
            // is set separately because the constructor call doesn't include it.
            auto* tint = new AnimationEffect(Kind::Tint, 600, 1000, 0.4, 0.0, Curve::InOutQuad, owner);
            tint->color = Qt::black;
            return QList<AnimationEffect*>{
                tint, new AnimationEffect(Kind::Scale, 600, 1000, QPointF(1.3, 1.3), QPointF(1, 1), Curve::InOutQuad, owner),
                new AnimationEffect(Kind::Move, 0, 1000, QPointF(-100, 0), QPointF(0, 0), Curve::InOutQuad, owner)};
        },
        false, false, page);
    // Turns over into view about its middle.
    AnimationInfo* analysingBubble = pageLoad(page, [](QObject* owner) {
        return QList<AnimationEffect*>{new AnimationEffect(Kind::Flip, 0, 600, 1.5, 2.0, Curve::InQuad, owner),
                                       new AnimationEffect(Kind::Fade, 0, 600, 0.0, 1.0, Curve::InQuad, owner)};
    });
    // Out of sight for its first 300 ms, then drops in with a bounce.
    AnimationInfo* resultList = pageLoad(page, [](QObject* owner) {
        // Move and fade share delay, length and curve, so both end at 2500 ms; changing only one
        // would pull them apart.
        return QList<AnimationEffect*>{
            new AnimationEffect(Kind::Visibility, 0, 300, false, true, Curve::Linear, owner),
            new AnimationEffect(Kind::Move, 1000, 1500, QPointF(0, -100), QPointF(0, 0), Curve::OutBounce, owner),
            new AnimationEffect(Kind::Fade, 1000, 1500, 0.0, 1.0, Curve::OutBounce, owner)};
    });
    // Continue fades in from 1800 to 3000 ms and Retry from 3000 to 4500 ms, so Retry starts when
    // Continue is fully visible. Only the analysing text loops.
    const QVariantMap animations{
        {kAvatarArea, QVariant::fromValue(comeDown(page, 0, 1200, Curve::InOutQuad))},
        {kAvatarScan, QVariant::fromValue(avatarScan)},
        {kIdleBubble, QVariant::fromValue(settleIn(page, 800, 800))},
        {kAnalysingBubble, QVariant::fromValue(analysingBubble)},
        {kAnalysingText, QVariant::fromValue(fadeIn(page, 600, 2000, true))},
        {kResultBubble, QVariant::fromValue(settleIn(page, 0, 800))},
        {kScanRow, QVariant::fromValue(settleIn(page, 1500, 1000))},
        {kResultList, QVariant::fromValue(resultList)},
        {kRetryLink, QVariant::fromValue(fadeIn(page, 3000, 1500))},
        {kContinueButton, QVariant::fromValue(fadeIn(page, 1800, 1200))},
    };
    QList<AnimationInfo*> infos;
    // QVariantMap iterates in key order, so infos follows the names' alphabetical order and not
    // the order written above.
    for (const QVariant& info : animations) infos << info.value<AnimationInfo*>();
    setupAnimations(infos, page);
    return animations;
}
