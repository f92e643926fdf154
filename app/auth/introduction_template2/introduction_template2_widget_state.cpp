/*
 * Drives a three-slide carousel by passing requests and reports between it and the view. A tap
 * only emits a request to move; the current index changes later, when the view reports through
 * settledOn where the carousel came to rest. That report also replays the title fade, while the
 * first slide's fade is started once the component is complete. Texts, pictures and background are
 * looked up on demand and not stored.
 */
#include "auth/introduction_template2/introduction_template2_widget_state.h"

#include <QTimer>

#include "auth/introduction/intro_background.h"
#include "l10n/introduction_strings.h"
#include "kivo/animations/animation_info.h"
#include "platform/analytics/log_firebase_event.h"

namespace {
constexpr int kTitleFadeMs = 600;
}

IntroductionTemplate2WidgetState::IntroductionTemplate2WidgetState(QObject* parent)
    : QObject(parent),
      titleAnimation_(new AnimationInfo(
          AnimationInfo::onActionTrigger,
          [](QObject* owner) {
              // The nearest of the kit's curves to the ease-in cubic (0.42, 0, 1, 1).
              return QList<AnimationEffect*>{
                  new AnimationEffect(AnimationEffect::Fade, 0, kTitleFadeMs, 0.2, 1.0, QEasingCurve::InQuad, owner)};
          },
          true, false, this)) {
    titleAnimation_->setObjectName(QStringLiteral("containerOnActionTriggerAnimation"));
    createAnimation(*titleAnimation_, this);
}

void IntroductionTemplate2WidgetState::componentComplete() {
    logFirebaseEvent(QStringLiteral("screen_view"),
                     {{QStringLiteral("screen_name"), QStringLiteral("IntroductionTemplate2")}});
    // Waits until control is back in the event loop before the first fade. The start is needed
    // here because settledOn(0) returns early while the index is still 0. With this object as
    // context, the call is dropped if the object is destroyed first.
    QTimer::singleShot(0, this, &IntroductionTemplate2WidgetState::playTitleAnimation);
}

QString IntroductionTemplate2WidgetState::slideTitle(int index, const QString& languageCode) const {
    return IntroductionStrings::template2Title(index, FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString IntroductionTemplate2WidgetState::slideSubtitle(int index, const QString& languageCode) const {
    return IntroductionStrings::template2Subtitle(index, FFLocalizations(FFLocalizations::createLocale(languageCode)));
}

QString IntroductionTemplate2WidgetState::slidePicture(int index, bool dark) const {
    const QString base = QStringLiteral("qrc:/qt/qml/Dovra/assets/images/");
    // Only slide 0 has a separate light picture; the default case covers slide 2 and any other
    // index.
    switch (index) {
    case 0: return base + (dark ? QStringLiteral("Image_1.png") : QStringLiteral("Image_1_light.png"));
    case 1: return base + QStringLiteral("Image_2.png");
    default: return base + QStringLiteral("Image_3.png");
    }
}

QString IntroductionTemplate2WidgetState::backgroundPicture(double screenWidth, bool dark) const {
    return introBackgroundPicture(screenWidth, dark);
}

void IntroductionTemplate2WidgetState::continueTapped() {
    // With three slides, index 0 asks for 1, index 1 asks for 2, and index 2 takes the last
    // slide's action. The index is not advanced here, so a second tap before the carousel settles
    // asks for the same slide again.
    if (pageViewCurrentIndex_ >= kSlideCount - 1) {
        lastSlideAction();
        return;
    }
    emit moveToPage(pageViewCurrentIndex_ + 1, kContinueMoveMs);
}

void IntroductionTemplate2WidgetState::dotTapped(int index) {
    if (index < 0 || index >= kSlideCount) return;
    emit moveToPage(index, kDotMoveMs);
}

void IntroductionTemplate2WidgetState::settledOn(int index) {
    // Clamped rather than refused, unlike a dot's index: 3 becomes 2 and -1 becomes 0.
    const int settled = std::clamp(index, 0, kSlideCount - 1);
    if (settled == pageViewCurrentIndex_) return;
    // Stored before the signal, so that bindings reading the property in response get the new
    // index.
    pageViewCurrentIndex_ = settled;
    emit pageViewCurrentIndexChanged();
    playTitleAnimation();
}

void IntroductionTemplate2WidgetState::playTitleAnimation() {
    titleAnimation_->controller().forward(0);
}
