#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The notification permission and the app's page in the system settings. This desktop
// asks nobody: notifications can be shown when the desktop's notification service
// answers on the session bus. It has no per-app settings page either, so opening it
// only logs that. Every call is counted for tests.
class NotificationPermission {
public:
    enum class Status { Granted, Limited, Denied, Restricted, PermanentlyDenied };

    virtual ~NotificationPermission() = default;

    static NotificationPermission& instance();
    // Installs a permission layer (nullptr: the desktop's again); not owned.
    static void install(NotificationPermission* permission);

    // Throws when the state cannot be read.
    QCoro::Task<Status> status();
    void openAppSettings();

    int statusReads() const { return statusReads_; }
    int settingsOpened() const { return settingsOpened_; }

protected:
    // What the desktop says; a test's layer answers for it.
    virtual QCoro::Task<Status> readStatus();
    virtual void showAppSettings();

private:
    int statusReads_ = 0;
    int settingsOpened_ = 0;
};

// True for granted or limited, false for any refusal; throws when it cannot be read.
QCoro::Task<bool> getPermissionStatus();
