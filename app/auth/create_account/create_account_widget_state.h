#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// The sign-up page: a new e-mail account (the two passwords must match exactly), or
// Google or Apple, each ending in onboarding for a new user.
class CreateAccountWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER email_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmPassword MEMBER confirmPassword_ NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordVisibility MEMBER passwordVisibility_ NOTIFY visibilityChanged)
    Q_PROPERTY(bool confirmPasswordVisibility MEMBER confirmPasswordVisibility_ NOTIFY visibilityChanged)
public:
    explicit CreateAccountWidgetState(QObject* parent = nullptr);

    Q_INVOKABLE QCoro::QmlTask createAccount();
    Q_INVOKABLE QCoro::QmlTask continueWithGoogle();
    Q_INVOKABLE QCoro::QmlTask continueWithApple();
    // Replaces this page with the log-in page.
    Q_INVOKABLE void openLogin();

signals:
    // What is typed into the fields.
    void fieldsChanged();
    // The eye toggles that show or hide a password.
    void visibilityChanged();

private:
    QString email_;
    QString password_;
    QString confirmPassword_;
    bool passwordVisibility_ = false;
    bool confirmPasswordVisibility_ = false;
};
