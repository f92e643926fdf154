/*
 * Keeps one device token registered for the current user and turns pushes into notifications whose
 * taps lead back into the app. A registration runs from init through syncToken and _register to
 * _registerOnce, which skips the backend when nothing has changed. A push's data travels inside
 * the local notification's payload, and a tap brings it back through handleLocalNotificationTap to
 * _handleTap. At sign-out, unregister clears the user and raises _generation before it waits for
 * anything, so a suspended registration can notice and stop. A token delete that fails leaves a
 * flag in the preferences, cleared by a later retry or registration.
 */
#include "services/push_notifications/push_notification_service.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QObject>
#include <QPointer>
#include <QRegularExpression>
#include <exception>
#include <qcoro/qcorosignal.h>

#include "backend/supabase/supa_flow.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/util/async.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "kivo/util/signal_gate.h"
#include "kivo/util/time_limit.h"
#include "l10n/language_code_resolver.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/build_settings/build_settings.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/notification_permission/notification_permission.h"
#include "platform/preferences/preferences_store.h"
#include "platform/push_messaging/push_messaging.h"
#include "platform/url_opener/url_opener.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_intake_repository.h"

namespace {

const QString kTag = QStringLiteral("[push]");

std::unique_ptr<PushNotificationService>& slot() {
    static std::unique_ptr<PushNotificationService> service;
    return service;
}

QString errorText() { return exceptionText(std::current_exception()); }

// A void step raced against a time limit: true when it ended in time (a failure within
// the limit is raised).
QCoro::Task<bool> endsWithin(QCoro::Task<void> step, int limitMs) {
    // The time limit reports a timeout as an empty optional, which needs a step with a value, so
    // the void step is wrapped to yield true. The lambda captures nothing and takes the task as a
    // parameter, so the coroutine frame owns what it awaits.
    auto asValue = [](QCoro::Task<void> work) -> QCoro::Task<bool> {
        co_await std::move(work);
        co_return true;
    };
    const std::optional<bool> ended = co_await withTimeLimit(asValue(std::move(step)), limitMs);
    co_return ended.has_value();
}

// An unreadable permission counts as off, so the registration still goes out, with enabled set to
// false.
QCoro::Task<bool> notificationsEnabled() {
    try {
        co_return co_await getPermissionStatus();
    } catch (...) {
        co_return false;
    }
}

}  // namespace

PushNotificationService& PushNotificationService::instance() {
    if (!slot()) slot() = std::make_unique<PushNotificationService>();
    return *slot();
}

void PushNotificationService::reset() { slot().reset(); }

// The user must be set before syncToken, which returns at once without one. Calling this again,
// for the same user or another, runs the sync again but attaches no second listener, which would
// show each push twice.
QCoro::Task<void> PushNotificationService::init(QString userId) {
    if (userId.isEmpty()) co_return;
    try {
        _uid = userId;
        if (!_listenersAttached) {
            _listenersAttached = true;
            _attachListeners();
        }
        co_await syncToken();
    } catch (...) {
        logLine(kTag, QStringLiteral("init failed: ") + errorText());
    }
}

// Does nothing before init or after unregister, since both leave _uid empty. Failures end here in
// the log, so callers can await it without a try block.
QCoro::Task<void> PushNotificationService::syncToken() {
    if (!_uid || _uid->isEmpty()) co_return;
    try {
        const std::optional<QString> token = co_await _getToken();
        if (!token) co_return;
        PushMessaging::instance().listen();
        co_await _register(*token);
    } catch (...) {
        logLine(kTag, QStringLiteral("token sync failed: ") + errorText());
    }
}

// Wraps one attempt in a gate that unregister can wait on. The gate opens on failure too, before
// the exception goes on to syncToken; otherwise a sign-out would wait out its whole limit for an
// attempt that had already ended.
QCoro::Task<void> PushNotificationService::_register(QString token) {
    auto gate = std::make_shared<SignalGate>();
    _inflight = gate;
    try {
        co_await _registerOnce(std::move(token));
    } catch (...) {
        gate->open();
        throw;
    }
    gate->open();
}

QCoro::Task<void> PushNotificationService::_registerOnce(QString token) {
    // The generation and the user are copied before the first suspension, to be compared after it.
    // The user alone would not do: if the same person signs out and in again meanwhile, _uid
    // matches but _generation has moved on.
    const int generation = _generation;
    const std::optional<QString> uid = _uid;
    if (!uid) co_return;
    const bool enabled = co_await notificationsEnabled();
    // Holds everything whose change calls for a new registration, for example "u1|tok|en|true".
    // Turning notifications off changes the last part to "false", so the next sync reaches the
    // backend again.
    const QString signature =
        QStringList{*uid, token, _appLanguage(), enabled ? QStringLiteral("true") : QStringLiteral("false")}.join(u'|');
    if (signature == _lastSignature) co_return;
    // This desktop build has no build number apart from its version.
    const QString version = BuildSettings::instance().appVersion;
    // An unknown version is sent as JSON null instead of an empty string.
    const QJsonValue appVersion = version.isEmpty() ? QJsonValue() : QJsonValue(version);
    // A sign-out or another user in the meantime: this attempt is no longer theirs.
    if (_generation != generation || _uid != uid) co_return;
    // A named value: this compiler destroys a braced temporary argument of a coroutine twice.
    PushTokenRepository::Registration registration{token, _appLanguage(), enabled, appVersion};
    co_await tokens_.registerToken(std::move(registration));
    // Stored only after the backend call has succeeded, so a failed attempt is repeated by the
    // next sync. The token is now in use again, so a delete still pending from an earlier sign-out
    // is dropped.
    _lastSignature = signature;
    _setPendingDelete(false);
}

// The language stored in the app wins over the device's; an empty stored value counts as none.
QString PushNotificationService::_appLanguage() {
    try {
        if (const auto stored = FFLocalizations::getStoredLocale()) {
            const QString text = stored->toString();
            if (!text.isEmpty()) return text;
        }
    } catch (...) {
        // An unreadable choice falls through to the device's language.
    }
    // The language subtag with deprecated codes replaced ("in" -> "id"), then the rest
    // of the locale for the script or country that picks the Chinese form.
    const QString device = systemLocaleName();
    // With "zh_TW" the language is "zh" and the rest "TW", so "zh_TW" is normalised; a plain "de"
    // has no rest and goes in alone. A code the resolver gives no result for becomes "en".
    const QString language = deviceLanguageOf(device);
    const QString rest = device.section(QRegularExpression(QStringLiteral("[-_]")), 1);
    return normaliseLanguageCode(rest.isEmpty() ? language : language + u'_' + rest).value_or(QStringLiteral("en"));
}

QCoro::Task<std::optional<QString>> PushNotificationService::_getToken() {
    // The messaging token here needs no platform token first: it is ready at once.
    const QString token = PushMessaging::instance().token();
    // An empty token becomes nullopt, on which syncToken stops before it listens or registers.
    if (token.isEmpty()) co_return std::nullopt;
    co_return token;
}

void PushNotificationService::_attachListeners() {
    // Pushes arrive while the app runs; shown as our own notifications, their taps come
    // back through handleLocalNotificationTap.
    QObject::connect(&PushMessaging::instance(), &PushMessaging::messageReceived, listeners_.get(),
                     [this](const QJsonObject& message) { showAsLocalNotification(message); });
}

void PushNotificationService::showAsLocalNotification(const QJsonObject& message) {
    // A push without data gives "push:{}", which is still recognised as ours when tapped but opens
    // nothing.
    const QString payload =
        QStringLiteral("push:") + QString::fromUtf8(QJsonDocument(message.value(QStringLiteral("data")).toObject()).toJson(QJsonDocument::Compact));
    // The remainder keeps the id within 0 to 99999, which fits an int: 1700000123456 gives 23456.
    // The ids start over every 100 seconds.
    const int id = static_cast<int>(QDateTime::currentMSecsSinceEpoch() % 100000);
    auto show = [](int id, QString title, QString body, QString payload) -> QCoro::Task<void> {
        try {
            co_await LocalNotifications::instance().show(id, title, body, payload);
        } catch (...) {
            logLine(kTag, QStringLiteral("could not show a push: ") + errorText());
        }
    };
    startTask(show(id, message.value(QStringLiteral("title")).toString(), message.value(QStringLiteral("body")).toString(),
                   payload),
              kTag);
}

// Each tap is logged as an event before it is routed. A bank login push ends here even without a
// grant id and never falls through to its url.
void PushNotificationService::_handleTap(const QVariantMap& data) {
    const QString type = data.value(QStringLiteral("type")).toString();
    logFirebaseEvent(QStringLiteral("push_open"), {{QStringLiteral("push_type"), type}});
    if (type == u"bank_login_required") {
        const QString grantId = data.value(QStringLiteral("grant_id")).toString();
        if (!grantId.isEmpty()) startTask(_openBankReconnect(grantId), QStringLiteral("[bank]"));
        return;
    }
    const QString url = data.value(QStringLiteral("url")).toString();
    // The check is case-sensitive and also drops a missing url, which reads as an empty string.
    if (!url.startsWith(QStringLiteral("https://"))) return;
    if (!UrlOpener::instance().open(url)) logLine(kTag, QStringLiteral("could not open ") + url + QStringLiteral(": no handler"));
}

QCoro::Task<void> PushNotificationService::_openBankReconnect(QString grantId, int attempt) {
    try {
        if (!appNavigatorKey().hasCurrentContext()) {
            // Attempts 0 to 49 each wait 300 ms and attempt 50 gives up, so a tap that starts the
            // app has about 15 seconds for the navigator to appear.
            if (attempt >= kNavigatorRetries) co_return;
            co_await delayMs(kNavigatorStepMs);
            co_await _openBankReconnect(grantId, attempt + 1);
            co_return;
        }
        const std::optional<qint64> wallet = co_await RepositoryRegistry::instance().walletIntake().walletOfGrant(grantId);
        // The context is checked again because the navigator may have gone while the wallet was
        // being looked up.
        if (!wallet || !appNavigatorKey().hasCurrentContext()) co_return;
        // Gives the log a readable reason when no opener was installed.
        if (!openBankSheet_) throw std::runtime_error("no bank sheet in this build");
        co_await openBankSheet_(*wallet);
    } catch (...) {
        logLine(QStringLiteral("[bank]"), QStringLiteral("reconnect push: could not open the bank sheet: ") + errorText());
    }
}

// False leaves the payload to other handlers. Once the prefix matches the result is true, even for
// broken JSON or JSON that is not an object, so nobody else tries to read it.
bool PushNotificationService::handleLocalNotificationTap(const std::optional<QString>& payload) {
    if (!payload || !payload->startsWith(QStringLiteral("push:"))) return false;
    QJsonParseError error;
    const QJsonDocument decoded = QJsonDocument::fromJson(payload->mid(5).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError) {
        logLine(kTag, QStringLiteral("bad local payload: ") + error.errorString());
    } else if (decoded.isObject()) {
        instance()._handleTap(decoded.object().toVariantMap());
    }
    return true;
}

// The state is cleared before the first wait, so a registration resuming from its permission check
// sees the change and stops. One already talking to the backend gets up to 3 seconds to end, so
// that its row is not written after the removal below. With 3 seconds for the backend call and 5
// for the token delete, the limits add up to 11 seconds.
QCoro::Task<void> PushNotificationService::unregister() {
    _uid.reset();
    _lastSignature.reset();
    ++_generation;
    if (std::shared_ptr<SignalGate> running = _inflight) {
        auto waitFor = [](std::shared_ptr<SignalGate> gate) -> QCoro::Task<void> {
            if (!gate->isOpen()) co_await qCoro(gate.get(), &SignalGate::opened);
        };
        co_await endsWithin(waitFor(running), kInflightWaitMs);
    }
    try {
        const std::optional<QString> token = PushMessaging::instance().keptToken();
        if (token) {
            const bool answered = co_await endsWithin(tokens_.unregisterToken(*token), kUnregisterCallMs);
            // Thrown so that a timeout is logged like any other failure; the token delete below
            // runs either way.
            if (!answered) throw std::runtime_error("timed out");
        }
    } catch (...) {
        logLine(kTag, QStringLiteral("unregister row failed: ") + errorText());
    }
    const bool deleted = co_await _deleteFcmToken();
    if (!deleted) _setPendingDelete(true);
}

// A timeout, a refusal and an exception all come out as false, each with its own text in the log.
QCoro::Task<bool> PushNotificationService::_deleteFcmToken() {
    try {
        const std::optional<bool> deleted = co_await withTimeLimit(PushMessaging::instance().deleteToken(), kTokenDeleteMs);
        if (!deleted) throw std::runtime_error("timed out");
        if (!*deleted) throw std::runtime_error("the messaging service refused");
        co_return true;
    } catch (...) {
        logLine(kTag, QStringLiteral("FCM token delete failed: ") + errorText());
        co_return false;
    }
}

QCoro::Task<void> PushNotificationService::retryPendingTokenDelete() {
    try {
        if (!_pendingDelete()) co_return;
        // Someone is signed in: their registration moves the token to them and then
        // clears the flag; deleting it here would take it from under them.
        if (SupaFlow::client().currentSession()) co_return;
        const bool deleted = co_await _deleteFcmToken();
        // After another failure the flag stays, so a later call tries again.
        if (deleted) _setPendingDelete(false);
    } catch (...) {
        logLine(kTag, QStringLiteral("pending token delete failed: ") + errorText());
    }
}

// Clearing removes the key, and _pendingDelete reads a missing key as false.
void PushNotificationService::_setPendingDelete(bool pending) {
    PreferencesStore& preferences = PreferencesStore::instance();
    if (pending) preferences.setBool(QString::fromLatin1(kPendingDeleteKey), true);
    else preferences.remove(QString::fromLatin1(kPendingDeleteKey));
}

bool PushNotificationService::_pendingDelete() const {
    return PreferencesStore::instance().getBool(QString::fromLatin1(kPendingDeleteKey)).value_or(false);
}
