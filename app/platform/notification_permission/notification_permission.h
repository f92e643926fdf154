#pragma once

#include <QString>
#include <functional>
#include <qcoro/qcorotask.h>

// The notification permission and the app's page in the system settings. This desktop
// has no system prompt, so the app asks once itself: request() shows the app's own
// Allow / Don't allow question (installed by the app with its texts) the first time
// and keeps the answer in the preferences. Without a notification service on the
// session bus the answer is always "denied" and nobody is asked. There is no per-app
// settings page either, so opening it only logs that. Every call is counted for tests.
class NotificationPermission {
public:
    enum class Status { Granted, Limited, Denied, Restricted, PermanentlyDenied };
    // The question put to the user: true for Allow.
    using Prompt = std::function<QCoro::Task<bool>()>;

    virtual ~NotificationPermission() = default;

    static NotificationPermission& instance();
    // Installs a permission layer (nullptr: the desktop's again); not owned.
    static void install(NotificationPermission* permission);
    // The question request() puts; without one, request() refuses.
    static void setPrompt(Prompt prompt);

    // Throws when the state cannot be read.
    QCoro::Task<Status> status();
    // Asks the user when they have not answered yet; the answer is kept. Throws when the
    // state cannot be read.
    QCoro::Task<Status> request();
    // Whether anything here can show a notification at all (a service on the session bus).
    QCoro::Task<bool> available();
    void openAppSettings();

    int statusReads() const { return statusReads_; }
    int requests() const { return requests_; }
    int settingsOpened() const { return settingsOpened_; }

    // Where the answer is kept.
    static constexpr const char* kAnswerKey = "notifications_allowed_answer";

protected:
    // What the desktop says; a test's layer answers for it.
    virtual QCoro::Task<Status> readStatus();
    virtual QCoro::Task<Status> ask();
    virtual QCoro::Task<bool> serviceAnswers();
    virtual void showAppSettings();

private:
    int statusReads_ = 0;
    int requests_ = 0;
    int settingsOpened_ = 0;
};

// True for granted or limited, false for any refusal; throws when it cannot be read.
QCoro::Task<bool> getPermissionStatus();
// As getPermissionStatus, but an unreadable state is logged under the tag and counts as
// refused, so a page can still move on.
QCoro::Task<bool> permissionGrantedOrRefused(QString tag);
// Asks once (see NotificationPermission::request); true for granted or limited.
QCoro::Task<bool> requestPermission();
