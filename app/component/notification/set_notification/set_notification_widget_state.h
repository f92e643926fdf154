#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "component/notification/set_notification/set_notification_model.h"

// The daily reminder sheet, in a presenter dialog: asks once for the notification
// permission and lets the user choose the time of day at which the backend sends the
// daily logging reminder; Save stores that time and the device's time zone in the
// profile and closes the sheet. Closed any other way it writes nothing.
class SetNotificationWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showSetNotificationSheet")
    Q_PROPERTY(bool permissionGranted READ permissionGranted NOTIFY permissionChanged)
    Q_PROPERTY(bool permissionAnswered READ permissionAnswered NOTIFY permissionChanged)
    // The reminder time as the sheet shows it, in the interface language.
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeTextChanged)
public:
    explicit SetNotificationWidgetState(QObject* parent = nullptr);
    ~SetNotificationWidgetState() override;

    bool permissionGranted() const { return model_->permissionGranted; }
    bool permissionAnswered() const { return model_->permissionAnswered; }
    QString timeText() const;
    const SetNotificationModel& model() const { return *model_; }

    // After the first frame: the time zone, the push registration, and with the
    // permission granted the stored time at once.
    QCoro::Task<void> open();
    // A tap anywhere on the question card, "Don't allow" included.
    Q_INVOKABLE QCoro::QmlTask answerPermissionTask();
    QCoro::Task<void> answerPermission();
    Q_INVOKABLE QCoro::QmlTask saveTask();
    // True when the sheet closed.
    QCoro::Task<bool> save();

    // The profile column's text of a reminder time: "21:00:00.000"; none without one.
    static std::optional<QString> notificationTimeText(const QDateTime& reminderTime);
    // The app state's reminder time as shown, "jm" in the interface language ("8:00 PM"
    // without one).
    static QString shownReminderTime();

signals:
    void permissionChanged();
    void timeTextChanged();

private:
    void close();

    std::shared_ptr<SetNotificationModel> model_;
    bool saving_ = false;
    bool asking_ = false;
};

// Opens the sheet and completes when it closes.
QCoro::Task<void> showSetNotificationSheet();
