#include "auth/introduction/introduction_widget_state.h"

#include <QVariantMap>

#include "auth/introduction/intro_background.h"
#include "kivo/animations/animation_info.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "platform/analytics/log_firebase_event.h"

namespace {

struct IntroPage {
    const char* titleKey;
    const char* subtitleKey;
    const char* picture;  // on the headline pages
    const char* slide;    // on the slide pages
};

constexpr IntroPage kPages[] = {
    // Money Disappears Before You Know It?; You forget to track expenses, bills pile up, and you’re n...
    {"lyiu3aeq", "fr5zznsq", "Confused_people-removebg-preview.png", ""},
    // Take Control Of Your Money Today; Track expenses in seconds, see where your money goes, and...
    {"plu75jb0", "12azjct5", "Financial_Freedom-removebg.png", ""},
    // Add Expenses Effortlessly; Record your spending using text or voice – fast, simple,...
    {"cfgnvxv5", "6iw36z68", "", "chat"},
    // Scan Receipts Instantly; Snap photos of your receipts and watch Dovra itemise ever...
    {"4i95pyku", "cl5acdav", "", "receipt"},
    // Get Smart Analysis; Analyse your spending patterns and receive personalised b...
    {"7816dnfk", "m6ea59pk", "", "analysis"},
};
constexpr int kPageCount = int(std::size(kPages));

constexpr int kTextFadeMs = 600;

}  // namespace

IntroductionWidgetState::IntroductionWidgetState(QObject* parent) : QObject(parent) {
    for (int i = 0; i < kPageCount; ++i) {
        auto* info = new AnimationInfo(
            AnimationInfo::onPageLoad,
            [](QObject* owner) {
                // The nearest of the kit's curves to the ease-in cubic (0.42, 0, 1, 1).
                return QList<AnimationEffect*>{
                    new AnimationEffect(AnimationEffect::Fade, 0, kTextFadeMs, 0.2, 1.0, QEasingCurve::InQuad, owner)};
            },
            true, false, this);
        info->setObjectName(QStringLiteral("containerOnPageLoadAnimation%1").arg(i + 1));
        createAnimation(*info, this);
        textAnimations_.append(info);
    }
}

QVariantList IntroductionWidgetState::pages() const {
    QVariantList rows;
    for (const IntroPage& page : kPages) {
        const QString picture = QString::fromLatin1(page.picture);
        rows.append(QVariantMap{
            {QStringLiteral("titleKey"), QString::fromLatin1(page.titleKey)},
            {QStringLiteral("subtitleKey"), QString::fromLatin1(page.subtitleKey)},
            {QStringLiteral("picture"),
             picture.isEmpty() ? QString() : QStringLiteral("qrc:/qt/qml/Dovra/assets/images/") + picture},
            {QStringLiteral("slide"), QString::fromLatin1(page.slide)},
        });
    }
    return rows;
}

int IntroductionWidgetState::pageCount() const { return kPageCount; }

AnimationInfo* IntroductionWidgetState::textAnimation(int page) const {
    return page >= 0 && page < textAnimations_.size() ? textAnimations_[page] : nullptr;
}

QString IntroductionWidgetState::backgroundPicture(double screenWidth, bool dark) const {
    return introBackgroundPicture(screenWidth, dark);
}

void IntroductionWidgetState::componentComplete() {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Introduction")}});
}

void IntroductionWidgetState::arrowTapped(int page) {
    if (page < kPageCount - 1) {
        emit moveToPage(page + 1, kArrowMoveMs);
        return;
    }
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QVariantMap extra{{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(
                                                     TransitionInfo::Type::RightToLeft, kCreateAccountTransitionMs))}};
    router->goNamed(QStringLiteral("CreateAccount"), {}, extra);
}

void IntroductionWidgetState::dotTapped(int page) {
    if (page < 0 || page >= kPageCount) return;
    emit moveToPage(page, kDotMoveMs);
}
