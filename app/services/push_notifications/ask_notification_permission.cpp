/*
 * Checks availability, asks, syncs the push token and then reads the answer back, so a question
 * that failed still ends in Granted or Refused.
 */
#include "services/push_notifications/ask_notification_permission.h"

#include "kivo/util/log.h"
#include "platform/notification_permission/notification_permission.h"
#include "services/push_notifications/push_notification_service.h"

QCoro::Task<NotificationAnswer> askNotificationPermission(QString tag) {
    // Starts as false, so a check that throws ends in Unavailable just as a plain "no" does.
    bool available = false;
    try {
        available = co_await NotificationPermission::instance().available();
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("notification service unreadable: ") + QString::fromUtf8(e.what()));
    }
    if (!available) {
        logLine(tag, QStringLiteral("notifications are not available here"));
        co_return NotificationAnswer::Unavailable;
    }
    try {
        co_await requestPermission();
    } catch (const std::exception& e) {
        logLine(tag, QStringLiteral("notification permission not asked: ") + QString::fromUtf8(e.what()));
    }
    // Runs after the question so the registration carries the new permission state; with no user
    // set in the push service it returns without registering.
    co_await PushNotificationService::instance().syncToken();
    // Named first: g++ 12 destroys a temporary made inside a co_await expression twice.
    QCoro::Task<bool> readPermission = permissionGrantedOrRefused(tag);
    const bool granted = co_await std::move(readPermission);
    co_return granted ? NotificationAnswer::Granted : NotificationAnswer::Refused;
}
