/*
 * Registers and unregisters a device's push token by calling two backend functions with named
 * parameters. No table is touched directly and nothing is kept here between calls.
 */
#include "repositories/push_token_repository.h"

#include <QJsonObject>

// The keys are the argument names of the backend function, so renaming one here needs the same
// change there. An unknown app version is sent as JSON null, not left out.
QCoro::Task<void> PushTokenRepository::registerToken(Registration registration) {
    QJsonObject params;
    params.insert(QStringLiteral("p_token"), registration.token);
    // The backend's push sender knows only this platform's form of token.
    params.insert(QStringLiteral("p_platform"), QStringLiteral("ios"));
    params.insert(QStringLiteral("p_language"), registration.language);
    params.insert(QStringLiteral("p_notifications_enabled"), registration.notificationsEnabled);
    params.insert(QStringLiteral("p_app_version"), registration.appVersion);
    co_await backend_.rpc(QStringLiteral("register_push_token"), params);
}

QCoro::Task<void> PushTokenRepository::unregisterToken(QString token) {
    QJsonObject params;
    params.insert(QStringLiteral("p_token"), token);
    co_await backend_.rpc(QStringLiteral("unregister_push_token"), params);
}
