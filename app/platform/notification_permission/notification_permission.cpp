/*
 * Decides whether the app may notify from two facts: whether a notification service answers now,
 * and the answer kept in the preferences. The public calls hand over to virtual hooks, which an
 * installed layer can replace. Asking starts with a status read and puts the installed question
 * only when no answer is kept yet; the free functions at the end reduce a status to a bool for
 * callers that need no more.
 */
#include "platform/notification_permission/notification_permission.h"

#include "kivo/util/log.h"
#include "platform/local_notifications/local_notifications.h"
#include "platform/preferences/preferences_store.h"

namespace {

const QString kTag = QStringLiteral("[notifications]");
NotificationPermission* installed = nullptr;

NotificationPermission::Prompt& prompt() {
    static NotificationPermission::Prompt installedPrompt;
    return installedPrompt;
}

// Limited can come only from an installed layer; the desktop's own hooks give Granted, Denied or
// PermanentlyDenied.
bool isAllowed(NotificationPermission::Status status) {
    return status == NotificationPermission::Status::Granted || status == NotificationPermission::Status::Limited;
}

}  // namespace

NotificationPermission& NotificationPermission::instance() {
    static NotificationPermission desktop;
    return installed ? *installed : desktop;
}

void NotificationPermission::install(NotificationPermission* permission) { installed = permission; }

void NotificationPermission::setPrompt(Prompt question) { prompt() = std::move(question); }

QCoro::Task<NotificationPermission::Status> NotificationPermission::status() {
    // Counted before the read, so a read that throws counts too.
    ++statusReads_;
    co_return co_await readStatus();
}

QCoro::Task<NotificationPermission::Status> NotificationPermission::request() {
    ++requests_;
    co_return co_await ask();
}

QCoro::Task<bool> NotificationPermission::available() { co_return co_await serviceAnswers(); }

QCoro::Task<bool> NotificationPermission::serviceAnswers() {
    co_return co_await LocalNotifications::instance().serviceAvailable();
}

void NotificationPermission::openAppSettings() {
    ++settingsOpened_;
    showAppSettings();
}

// The service check comes first, so a kept Allow reads as Denied while no service answers and as
// Granted again once one does; the kept answer itself is not touched.
QCoro::Task<NotificationPermission::Status> NotificationPermission::readStatus() {
    const bool serviceAnswers = co_await LocalNotifications::instance().serviceAvailable();
    if (!serviceAnswers) {
        logLine(kTag, QStringLiteral("denied: no notification service answers"));
        co_return Status::Denied;
    }
    // Not asked yet counts as denied, as a system that has not prompted reports it.
    const std::optional<bool> answer = PreferencesStore::instance().getBool(QString::fromLatin1(kAnswerKey));
    if (!answer) co_return Status::Denied;
    co_return *answer ? Status::Granted : Status::PermanentlyDenied;
}

QCoro::Task<NotificationPermission::Status> NotificationPermission::ask() {
    const Status current = co_await readStatus();
    PreferencesStore& preferences = PreferencesStore::instance();
    const QString key = QString::fromLatin1(kAnswerKey);
    // Asked once: a kept answer stands, and without a service there is nothing to allow.
    if (isAllowed(current) || preferences.containsKey(key)) co_return current;
    const bool serviceAnswers = co_await LocalNotifications::instance().serviceAvailable();
    if (!serviceAnswers) co_return current;
    // A copy in the coroutine's frame keeps the callable alive while its question is open, even if
    // setPrompt() replaces the installed one meanwhile.
    const Prompt question = prompt();
    if (!question) {
        logLine(kTag, QStringLiteral("no question to put: denied"));
        co_return current;
    }
    const bool allowed = co_await question();
    // A kept false reads back as PermanentlyDenied, while an unanswered question stays Denied and
    // can still be put.
    preferences.setBool(key, allowed);
    co_return allowed ? Status::Granted : Status::PermanentlyDenied;
}

void NotificationPermission::showAppSettings() {
    logLine(kTag, QStringLiteral("this desktop has no settings page for the app's notifications"));
}

QCoro::Task<bool> getPermissionStatus() {
    co_return isAllowed(co_await NotificationPermission::instance().status());
}

QCoro::Task<bool> requestPermission() {
    co_return isAllowed(co_await NotificationPermission::instance().request());
}

// The tag is taken by value because the coroutine may suspend and use it after the caller's string
// is gone.
QCoro::Task<bool> permissionGrantedOrRefused(QString tag) {
    try {
        co_return co_await getPermissionStatus();
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("notification permission unreadable: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}
