/*
 * Sends notifications to the backend for parsing and holds a list of pending captures whose
 * replacement is announced by a signal. Connecting empties that list and then starts a detached
 * _readPending pass, while disconnecting empties it through clearAll. Both paths end in
 * setPending, so listeners hear of the change either way. Parsing stands apart from this shared
 * state: it works on its own copy of the notification and returns that copy with the outcome
 * filled in.
 */
#include "services/notification_capture/notification_capture_service.h"

#include <QJsonObject>

#include "backend/api_requests/api_calls.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "platform/remote_config/remote_config_util.h"

namespace {
const QString kTag = QStringLiteral("[NotificationCapture]");
}  // namespace

NotificationCaptureService& NotificationCaptureService::instance() {
    static NotificationCaptureService service;
    return service;
}

QCoro::Task<void> NotificationCaptureService::start() { co_return; }

QList<CaptureApp> NotificationCaptureService::_configuredApps() const {
    return captureAppsFrom(getRemoteConfigString(QStringLiteral("notificationCaptureApps")));
}

QCoro::Task<bool> NotificationCaptureService::isPermissionGranted() { co_return false; }

QCoro::Task<QList<CaptureApp>> NotificationCaptureService::installedApps() { co_return apps(); }

QCoro::Task<QHash<QString, QByteArray>> NotificationCaptureService::appIcons(QList<QString>) {
    co_return QHash<QString, QByteArray>();
}

QCoro::Task<std::optional<CaptureParseContext>> NotificationCaptureService::connectedContext() {
    co_return std::nullopt;
}

QCoro::Task<void> NotificationCaptureService::connect(qint64) {
    // Captures of another wallet are dropped; with no listener nothing new arrives.
    setPending({});
    setUserEnabled();
    startTask(_readPending(), kTag);
    co_return;
}

QCoro::Task<void> NotificationCaptureService::disconnect() {
    setUserEnabled();
    clearAll();
    co_return;
}

// busy_ keeps a second pass from starting while one is suspended at the co_await. Exceptions are
// swallowed so that the flag is lowered on every way out; left raised, it would turn later passes
// away at the first line.
QCoro::Task<void> NotificationCaptureService::_readPending() {
    if (busy_) co_return;
    busy_ = true;
    try {
        // Without a context (always here) there is nothing to read.
        const std::optional<CaptureParseContext> context = co_await connectedContext();
        (void)context;
    } catch (...) {
    }
    busy_ = false;
}

QCoro::Task<CapturedNotification> NotificationCaptureService::parseCapturedNotification(
    CapturedNotification notification, CaptureParseContext context) {
    NotificationCaptureCall::Args args;
    args.app = notification.package;
    args.title = notification.title;
    args.text = notification.text;
    args.date = Clock::instance().today().toString(QStringLiteral("yyyy-MM-dd"));
    args.currency = context.currency;
    args.walletId = context.walletId;
    args.categoryListExpense = context.categoryListExpense;
    args.categoryListIncome = context.categoryListIncome;
    const ApiCallResponse response = co_await NotificationCaptureCall::call(std::move(args));

    // The result starts as failed, with any earlier transaction and inbox id cleared, so the early
    // return and unexpected replies need no handling of their own.
    notification.parseState = CaptureParseState::failed;
    notification.transaction = {};
    notification.inboxId.reset();
    if (!response.succeeded() || !response.jsonBody.isObject()) co_return notification;
    const QJsonObject reply = response.jsonBody.toObject();
    const QString state = reply.value(QStringLiteral("state")).toString();
    const QJsonValue transaction = reply.value(QStringLiteral("transaction"));
    // A state of "parsed" whose transaction is missing or not an object matches neither branch and
    // stays failed, so parsed always comes with an object from the reply.
    if (state == QLatin1String("notTransaction")) {
        notification.parseState = CaptureParseState::notTransaction;
    } else if (state == QLatin1String("parsed") && transaction.isObject()) {
        notification.parseState = CaptureParseState::parsed;
        notification.transaction = transaction.toObject();
        const QJsonValue inbox = reply.value(QStringLiteral("inbox_id"));
        // The id is optional: an absent, null or text inbox_id leaves it unset and the capture
        // still counts as parsed.
        if (inbox.isDouble()) notification.inboxId = inbox.toInteger();
    }
    co_return notification;
}

void NotificationCaptureService::clearAll() { setPending({}); }

void NotificationCaptureService::setPending(QList<CapturedNotification> captures) {
    pendingCaptures_ = std::move(captures);
    emit pendingCapturesChanged();
}
