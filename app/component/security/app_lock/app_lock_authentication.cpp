/*
 * Reduces the device's own authentication to a yes or no, so that callers need not handle
 * DeviceAuthenticationError: it is logged and becomes false.
 */
#include "component/security/app_lock/app_lock_authentication.h"

#include "kivo/util/log.h"
#include "platform/device_authentication/device_authentication.h"

QCoro::Task<bool> appLockAvailable() { co_return co_await DeviceAuthentication::instance().isSupported(); }

QCoro::Task<bool> authenticateForAppLock(QString reason) {
    DeviceAuthentication& device = DeviceAuthentication::instance();
    // Asked first, so that a device without support shows no prompt and logs no failure.
    if (!co_await device.isSupported()) co_return false;
    try {
        co_return co_await device.authenticate(reason);
    } catch (const DeviceAuthenticationError& e) {
        logLine(QStringLiteral("[AppLock]"), QStringLiteral("check failed: ") + QString::fromUtf8(e.what()));
        co_return false;
    }
}
