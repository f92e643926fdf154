/*
 * Runs the reminder page through three coroutines: the start-up, the answer to the permission
 * question, and Continue. settle records an answer, and permissionGranted_ then decides whether
 * Continue writes to the profile. Start-up fills timeZone_, and Continue fills it if it is still
 * empty. The page may be destroyed during a wait, so each coroutine holds a QPointer to it and
 * checks that before touching its members again.
 */
#include "app_pages/onboarding/on_boarding_notification/on_boarding_notification_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/notification/set_notification/set_notification_widget_state.h"
#include "component/onboarding/onboarding_profile_write/onboarding_profile_write.h"
#include "kivo/custom_functions/time_zone_action.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/reminder_strings.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/remote_config/remote_config_util.h"
#include "services/push_notifications/ask_notification_permission.h"
#include "services/push_notifications/push_notification_service.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[onboarding reminder]"_s;

}  // namespace

OnBoardingNotificationWidgetState::OnBoardingNotificationWidgetState(QObject* parent)
    : OnboardingPageState(OnboardingStep::notification, parent) {
    // timeText is worked out on each read and no copy is kept here, so QML learns of a new time or
    // language only through these signals.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &OnBoardingNotificationWidgetState::timeTextChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &OnBoardingNotificationWidgetState::timeTextChanged);
    // The not-available line is read again in the new language.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &OnBoardingNotificationWidgetState::permissionChanged);
}

QString OnBoardingNotificationWidgetState::timeText() const { return SetNotificationWidgetState::shownReminderTime(); }

void OnBoardingNotificationWidgetState::start() {
    // A second call would register the device and read the permission again.
    if (started_) return;
    started_ = true;
    startTask(startUp(), kTag);
}

QCoro::Task<void> OnBoardingNotificationWidgetState::startUp() {
    QPointer<OnBoardingNotificationWidgetState> self(this);
    // Read before the first wait, so a Continue pressed during the registration already finds the
    // zone.
    timeZone_ = getTimeZoneAction();
    const QString userId = signedInUserId();
    co_await PushNotificationService::instance().init(userId);
    if (!self) co_return;
    // The user can tap the prompt while this read is running. permissionAsked_ is therefore tested
    // after it, so that the tap's own answer is not overwritten.
    QCoro::Task<bool> readPermission = permissionGrantedOrRefused(kTag);
    const bool granted = co_await std::move(readPermission);
    // Asked already on an earlier visit: askedNotification stays as it is.
    if (self && granted && !permissionAsked_) settle(true);
}

QCoro::QmlTask OnBoardingNotificationWidgetState::answerPermissionTask() { return answerPermission(); }

QCoro::Task<void> OnBoardingNotificationWidgetState::answerPermission() {
    if (permissionAsked_) co_return;
    QPointer<OnBoardingNotificationWidgetState> self(this);
    // permissionAsked_ turns true only once the answer is in; asking_ covers the time until then,
    // so a second tap does not ask twice.
    if (asking_) co_return;
    asking_ = true;
    QCoro::Task<NotificationAnswer> asking = askNotificationPermission(kTag);
    const NotificationAnswer answer = co_await std::move(asking);
    // This goes to the shared app state and not to the page, so it is recorded even if the page
    // was destroyed while the question was open.
    FFAppState::instance().setAskedNotification(true);
    if (!self) co_return;
    asking_ = false;
    // Where nothing can remind, the page says so rather than thanking for a refusal.
    unavailable_ = answer == NotificationAnswer::Unavailable;
    // Comes after unavailable_ is set, because the signal settle emits also announces
    // notificationsUnavailable.
    settle(answer == NotificationAnswer::Granted);
}

QString OnBoardingNotificationWidgetState::unavailableText() const { return ReminderStrings::notificationsUnavailable(); }

void OnBoardingNotificationWidgetState::settle(bool granted) {
    // Both flags change before the one signal, so QML does not see the question as answered with
    // an old result.
    permissionGranted_ = granted;
    permissionAsked_ = true;
    emit permissionChanged();
}

QCoro::QmlTask OnBoardingNotificationWidgetState::submit() { return continueOn(); }

QCoro::Task<void> OnBoardingNotificationWidgetState::continueOn() {
    QPointer<OnBoardingNotificationWidgetState> self(this);
    if (permissionGranted_) {
        // A Continue before the start-up task got this far reads the zone itself.
        if (!timeZone_) timeZone_ = getTimeZoneAction();
        const std::optional<QString> time =
            SetNotificationWidgetState::notificationTimeText(FFAppState::instance().reminderTime());
        QJsonObject values;
        values.insert(u"timezone"_s, *timeZone_);
        // Without a time the key is still written, as a JSON null, and not left out.
        values.insert(u"notification_time"_s, time ? QJsonValue(*time) : QJsonValue());
        const bool written = co_await writeProfileAnswers(std::move(values));
        // A failure is told; the page stays, so Continue tries again.
        if (!written || !self) co_return;
    }
    // The placement below is read from the remote config, so this wait has to come first.
    co_await remoteConfigReady(std::chrono::seconds(3));
    if (!self) co_return;
    OnboardingInputs inputs;
    inputs.widgetPromoPlacement = getRemoteConfigString(u"widgetPromoPlacement"_s);
    self->goOn(inputs);
}
