/*
 * Runs the daily reminder sheet from opening to saving. open starts the push service and, if
 * permission already stands, loads the stored time; otherwise answerPermission asks the question,
 * and save writes the time and the time zone to the profile. The chosen time lives in FFAppState,
 * so display and saving read the same value. The sheet can be destroyed while open,
 * answerPermission or save is waiting, so these hold a QPointer to it and check that before
 * touching members again.
 */
#include "component/notification/set_notification/set_notification_widget_state.h"

#include <QJsonObject>
#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/common/failed_write/failed_write.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/time_zone_action.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "l10n/reminder_strings.h"
#include "platform/notification_permission/notification_permission.h"
#include "repositories/profile_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"
#include "services/push_notifications/ask_notification_permission.h"
#include "services/push_notifications/push_notification_service.h"

using namespace Qt::StringLiterals;

namespace {

const QString kTag = u"[reminder]"_s;
const QUrl kView(u"qrc:/qt/qml/Dovra/component/notification/set_notification/SetNotificationWidget.qml"_s);

}  // namespace

SetNotificationWidgetState::SetNotificationWidgetState(QObject* parent)
    : QObject(parent), model_(std::make_shared<SetNotificationModel>()) {
    model_->init({});
    // The shown text depends on the app state's time and on the language, so a change of either
    // makes the view read it again.
    connect(&FFAppState::instance(), &FFAppState::changed, this, &SetNotificationWidgetState::timeTextChanged);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &SetNotificationWidgetState::timeTextChanged);
}

SetNotificationWidgetState::~SetNotificationWidgetState() { model_->dispose(); }

QString SetNotificationWidgetState::timeText() const { return shownReminderTime(); }

// An invalid time is passed to the formatter as no value, and an empty result is replaced by the
// fixed text. That text is for display only: without a valid time, save writes null.
QString SetNotificationWidgetState::shownReminderTime() {
    const QDateTime time = FFAppState::instance().reminderTime();
    const QString text = dateTimeFormat(u"jm"_s, time.isValid() ? std::optional(time) : std::nullopt,
                                        LocalizationsScope::instance().languageCode());
    return text.isEmpty() ? u"8:00 PM"_s : text;
}

QCoro::Task<void> SetNotificationWidgetState::open() {
    QPointer<SetNotificationWidgetState> self(this);
    model_->timeZoneName = getTimeZoneAction();
    const QString userId = signedInUserId();
    co_await PushNotificationService::instance().init(userId);
    if (!self) co_return;
    QCoro::Task<bool> readPermission = permissionGrantedOrRefused(kTag);
    const bool granted = co_await std::move(readPermission);
    // Without permission the model keeps permissionAnswered false, so answerPermission can still
    // ask, and the profile is not read.
    if (!granted || !self) co_return;
    std::optional<ProfileRow> profile;
    // A failed read is logged and then treated like a profile without a stored time, so the sheet
    // stays usable.
    try {
        profile = co_await RepositoryRegistry::instance().profile().queryCurrentAllColumns(userId);
    } catch (const std::exception& e) {
        logLine(kTag, u"profile not read: "_s + QString::fromUtf8(e.what()));
    }
    if (!self) co_return;
    model_->profileRows = profile ? QList<ProfileRow>{*profile} : QList<ProfileRow>{};
    const std::optional<PostgresTime> stored = profile ? profile->notificationTime() : std::nullopt;
    FFAppState& state = FFAppState::instance();
    // The app state takes over the stored time even when there is none: an invalid QDateTime then
    // clears whatever time it held before.
    state.update([&state, &stored] { state.setReminderTime(stored && stored->time ? *stored->time : QDateTime()); });
    // The flags are set after the time is in place, so whoever reacts to permissionChanged already
    // finds the loaded time.
    model_->permissionGranted = true;
    model_->permissionAnswered = true;
    emit permissionChanged();
}

QCoro::QmlTask SetNotificationWidgetState::answerPermissionTask() { return answerPermission(); }

QCoro::Task<void> SetNotificationWidgetState::answerPermission() {
    // One question at a time: taps while it is open ask nothing more.
    if (asking_ || model_->permissionAnswered) co_return;
    asking_ = true;
    QPointer<SetNotificationWidgetState> self(this);
    QCoro::Task<NotificationAnswer> asking = askNotificationPermission(kTag);
    const NotificationAnswer answer = co_await std::move(asking);
    if (!self) co_return;
    asking_ = false;
    FFAppState::instance().setAskedNotification(true);
    if (answer == NotificationAnswer::Unavailable) {
        // Nothing here can remind: told, and the sheet goes.
        showAppSnackBar(ReminderStrings::notificationsUnavailable());
        close();
        co_return;
    }
    model_->permissionGranted = answer == NotificationAnswer::Granted;
    // A refusal counts as an answer too, so later calls stop at the guard above.
    model_->permissionAnswered = true;
    emit permissionChanged();
}

QCoro::QmlTask SetNotificationWidgetState::saveTask() { return save(); }

// Only the time of day is kept: 21:05 on any date gives "21:05:00.000".
std::optional<QString> SetNotificationWidgetState::notificationTimeText(const QDateTime& reminderTime) {
    if (!reminderTime.isValid()) return std::nullopt;
    return reminderTime.time().toString(u"HH:mm:ss.zzz"_s);
}

// Returns false when a save is already running, the device is offline or the write fails. Without
// permission there is nothing to store, so the sheet just closes and the result is true.
QCoro::Task<bool> SetNotificationWidgetState::save() {
    if (saving_) co_return false;
    if (!model_->permissionGranted) {
        close();
        co_return true;
    }
    if (!ensureOnline()) co_return false;
    QJsonObject values;
    values.insert(u"timezone"_s, model_->timeZoneName.value_or(u"UTC"_s));
    const std::optional<QString> time = notificationTimeText(FFAppState::instance().reminderTime());
    values.insert(u"notification_time"_s, time ? QJsonValue(*time) : QJsonValue());
    // Set only after the checks that can return early, so an offline attempt does not block the
    // next one.
    saving_ = true;
    QPointer<SetNotificationWidgetState> self(this);
    try {
        co_await RepositoryRegistry::instance().profile().update(signedInUserId(), values);
    } catch (const std::exception& e) {
        // The sheet stays with the chosen time, so Save can be tried again.
        reportFailedWrite(kTag, u"reminder time"_s, e);
        if (self) saving_ = false;
        co_return false;
    }
    // The write has succeeded even if the sheet has gone meanwhile, so the result is still true.
    if (!self) co_return true;
    saving_ = false;
    close();
    co_return true;
}

// showSetNotificationSheet creates the sheet without a parent, so closing relies on the
// presenter's request having become its parent since. With any other parent the call does nothing.
void SetNotificationWidgetState::close() {
    if (auto* request = qobject_cast<ViewDialogRequest*>(parent())) request->finish(true);
}

QCoro::Task<void> showSetNotificationSheet() {
    auto* sheet = new SetNotificationWidgetState;
    // The view is up by the time the first wait inside open() returns.
    startTask(sheet->open(), kTag);
    co_await AppPresenter::instance().openView(kView, sheet);
}
