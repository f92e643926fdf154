#pragma once

#include <QString>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/onboarding/onboarding_page/onboarding_page_state.h"

// The reminder step: registers the device for pushes, puts the notification question
// through a mock of the system's prompt, lets a user who allowed notifications pick the
// daily reminder time, and on Continue stores that time with the device's zone in the
// profile. A refusal moves on without writing anything.
class OnBoardingNotificationWidgetState : public OnboardingPageState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool permissionGranted READ permissionGranted NOTIFY permissionChanged)
    Q_PROPERTY(bool permissionAsked READ permissionAsked NOTIFY permissionChanged)
    // Asked where no notification service answers: nothing to allow here.
    Q_PROPERTY(bool notificationsUnavailable READ notificationsUnavailable NOTIFY permissionChanged)
    Q_PROPERTY(QString unavailableText READ unavailableText NOTIFY permissionChanged)
    // The reminder time as the page shows it, in the interface language.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
public:
    explicit OnBoardingNotificationWidgetState(QObject* parent = nullptr);

    bool permissionGranted() const { return permissionGranted_; }
    bool permissionAsked() const { return permissionAsked_; }
    bool notificationsUnavailable() const { return unavailable_; }
    QString unavailableText() const;
    QString timeText() const;

    // After the first frame, once: the time zone, the push registration, and with the
    // permission already granted the picker at once.
    Q_INVOKABLE void start();
    QCoro::Task<void> startUp();
    // A tap anywhere on the mock prompt.
    Q_INVOKABLE QCoro::QmlTask answerPermissionTask();
    QCoro::Task<void> answerPermission();
    Q_INVOKABLE QCoro::QmlTask submit();
    QCoro::Task<void> continueOn();

signals:
    void permissionChanged();
    void timeTextChanged();

private:
    void settle(bool granted);

    bool started_ = false;
    bool permissionGranted_ = false;
    bool permissionAsked_ = false;
    bool asking_ = false;
    bool unavailable_ = false;
    std::optional<QString> timeZone_;
};
