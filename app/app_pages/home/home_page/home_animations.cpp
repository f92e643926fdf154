/*
 * Builds the page's animations and returns them by name as pointers owned by the page. Each one
 * carries a function that makes its effects for a given owner. make() passes them all to
 * setupAnimations() before it returns the map.
 */
#include "app_pages/home/home_page/home_animations.h"

#include <QColor>
#include <QPointF>

#include "kivo/animations/animation_info.h"

namespace {

using Kind = AnimationEffect::Kind;

AnimationInfo* pageLoad(QObject* page, AnimationInfo::MakeEffects effects) {
    return new AnimationInfo(AnimationTrigger::onPageLoad, std::move(effects), false, false, page);
}

// Comes down from `fromY` above its place over `ms`; fading in from transparent too
// with `fade`.
AnimationInfo* comeDown(QObject* page, int ms, qreal fromY, bool fade) {
    // Captured by value because the function is stored and can run after comeDown() has returned,
    // when references to its arguments would dangle.
    return pageLoad(page, [=](QObject* owner) {
        // y grows downwards, so a `fromY` of -10 starts above the place and ends on it at 0.
        QList<AnimationEffect*> effects{new AnimationEffect(Kind::Move, 0, ms, QPointF(0, fromY), QPointF(0, 0),
                                                            QEasingCurve::InOutQuad, owner)};
        if (fade) effects << new AnimationEffect(Kind::Fade, 0, ms, 0.0, 1.0, QEasingCurve::InOutQuad, owner);
        return effects;
    });
}

}  // namespace

QVariantMap HomeAnimations::make(QObject* page) {
    // Shown from its first millisecond, upside down until it flips upright.
    AnimationInfo* greeting = pageLoad(page, [](QObject* owner) {
        // The flip waits 300 ms and takes 600, so the bubble stands upright 900 ms after the
        // start.
        return QList<AnimationEffect*>{
            new AnimationEffect(Kind::Visibility, 0, 1, false, true, QEasingCurve::Linear, owner),
            new AnimationEffect(Kind::Flip, 300, 600, 2.5, 2.0, QEasingCurve::InOutQuad, owner)};
    });
    // Not made through pageLoad(), as it waits for the page to run its controller. The sweep then
    // starts after 300 ms and ends at 1500.
    auto* shimmer = new AnimationInfo(
        AnimationTrigger::onActionTrigger,
        [](QObject* owner) {
            auto* effect = new AnimationEffect(Kind::Shimmer, 300, 1200, 0.0, 1.0, QEasingCurve::InOutQuad, owner);
            effect->color = QColor::fromRgbF(1, 1, 1, 0.5);
            return QList<AnimationEffect*>{effect};
        },
        false, false, page);
    const QVariantMap animations{
        {kFloatingButton, QVariant::fromValue(comeDown(page, 800, -10, true))},
        {kGreeting, QVariant::fromValue(greeting)},
        {kPeriodBlock, QVariant::fromValue(comeDown(page, 600, -5, true))},
        {kTrendShimmer, QVariant::fromValue(shimmer)},
        {kNotice, QVariant::fromValue(comeDown(page, 1000, -15, false))},
        {kOfflineBanner, QVariant::fromValue(comeDown(page, 1000, -15, false))},
    };
    QList<AnimationInfo*> infos;
    // The value must be read back as the very pointer type stored above, else the list would get a
    // null.
    for (const QVariant& info : animations) infos << info.value<AnimationInfo*>();
    setupAnimations(infos, page);
    return animations;
}
