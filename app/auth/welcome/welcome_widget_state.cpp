#include "auth/welcome/welcome_widget_state.h"

#include <QPointer>
#include <QTimer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/animations/animation_info.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/transition_info.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/tracking_permission/tracking_permission.h"
#include "auth/welcome/root_choices.h"

namespace {

constexpr int kLoadAnimationMs = 600;
constexpr int kColumnDropPoints = 10;

AnimationInfo* pageLoadAnimation(QObject* owner, AnimationInfo::MakeEffects makeEffects) {
    auto* info = new AnimationInfo(AnimationInfo::onPageLoad, std::move(makeEffects), true, false, owner);
    createAnimation(*info, owner);
    return info;
}

AnimationEffect* fadeIn(QObject* owner) {
    return new AnimationEffect(AnimationEffect::Fade, 0, kLoadAnimationMs, 0.0, 1.0, QEasingCurve::InOutQuad, owner);
}

}  // namespace

WelcomeWidgetState::WelcomeWidgetState(QObject* parent)
    : QObject(parent),
      imageAnimation_(pageLoadAnimation(this, [](QObject* owner) { return QList<AnimationEffect*>{fadeIn(owner)}; })),
      columnAnimation_(pageLoadAnimation(this, [](QObject* owner) {
          return QList<AnimationEffect*>{
              fadeIn(owner),
              new AnimationEffect(AnimationEffect::Move, 0, kLoadAnimationMs, QPointF(0, -kColumnDropPoints),
                                  QPointF(0, 0), QEasingCurve::InOutQuad, owner)};
      })) {}

void WelcomeWidgetState::componentComplete() {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("Welcome")}});
    // The jobs run after the first frame, as the page is already on screen.
    QTimer::singleShot(0, this, [this] { startTask(runStartupJobs(), QStringLiteral("[Welcome]")); });
}

QCoro::Task<void> WelcomeWidgetState::runStartupJobs() {
    QPointer<WelcomeWidgetState> self(this);
    applyStoredLightTheme();
    resetUserAppState();
    co_await requestATT();
    if (!self) co_return;
    startupJobsDone_ = true;
    emit startupJobsDoneChanged();
}

void WelcomeWidgetState::applyStoredLightTheme() {
    // Only a stored light choice is reapplied; system (1) and dark (3) are left alone.
    if (FFAppState::instance().colorTheme() != 2) return;
    if (const auto& setThemeMode = RootChoices::instance().setThemeMode) setThemeMode(KivoTheme::Light);
}

void WelcomeWidgetState::resetUserAppState() {
    // A kept session shows this page for a moment at start, before the user's first
    // state arrives: that user's choices (the current wallet above all, which nothing
    // else restores while the server is down) are theirs to keep.
    if (!signedInUserId().isEmpty()) return;
    FFAppState& state = FFAppState::instance();
    // Whatever a previous user left behind goes first; the fields below are then set
    // to the signed-out starting values even when nobody was on record.
    state.resetForUser(QString());
    state.setCategoryListExpense({});
    state.setCategoryListIncome({});
    state.setExpenseLoopCount(0);
    state.setIncomeLoopCount(0);
    state.setCurrentWallet(CurrentWalletStruct{});
    state.setCurrency(CurrentWalletStruct::defaultCurrency());
    state.setDovraPersonality(QString());
    state.setDovraResponseTone(QString());
    state.setDovraMoodId(4);
    state.setCurrentWalletIdList({});
}

void WelcomeWidgetState::chooseLanguage(const QString& languageCode) {
    if (languageCode.isEmpty()) return;
    if (const auto& setLanguage = RootChoices::instance().setLanguage) setLanguage(languageCode);
}

void WelcomeWidgetState::getStarted() {
    if (startingIntroduction_) return;
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    startingIntroduction_ = true;

    FFAppState& state = FFAppState::instance();
    const Clock& clock = Clock::instance();
    state.setSelectedMonthState(firstofCurrentMonth());
    state.setSelectedYearState(startOfYear(clock.now()));
    state.setSelectedDayState(clock.now());
    state.setSelectedStartCustom(clock.now());
    state.setSelectedEndCustom(firstOfNextMonth(clock.now()));
    state.setSelectedWeekState(startOfWeek(clock.now()));

    const QVariantMap extra{{kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(
                                                     TransitionInfo::Type::RightToLeft, kIntroductionTransitionMs))}};
    router->pushNamed(QStringLiteral("Introduction"), {}, extra);
    QTimer::singleShot(kIntroductionTransitionMs, this, [this] { startingIntroduction_ = false; });
}

void WelcomeWidgetState::openLogin() {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->pushNamed(QStringLiteral("Login"));
}
