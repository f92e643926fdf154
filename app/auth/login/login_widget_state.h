#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// The log-in page: e-mail and password, Google or Apple, and the ways to the password
// reset and to sign-up. Fields are used exactly as typed.
class LoginWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER email_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString password MEMBER password_ NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordVisibility READ passwordVisibility WRITE setPasswordVisibility NOTIFY visibilityChanged)
public:
    explicit LoginWidgetState(QObject* parent = nullptr);

    bool passwordVisibility() const { return passwordVisibility_; }
    void setPasswordVisibility(bool visible);

    Q_INVOKABLE QCoro::QmlTask logIn();
    Q_INVOKABLE QCoro::QmlTask continueWithGoogle();
    Q_INVOKABLE QCoro::QmlTask continueWithApple();
    // "Reset here" pushes the reset page; "Sign up here" replaces this page.
    Q_INVOKABLE void openForgotPassword();
    Q_INVOKABLE void openCreateAccount();

signals:
    // What is typed into the fields.
    void fieldsChanged();
    // The eye toggles that show or hide a password.
    void visibilityChanged();

private:
    QString email_;
    QString password_;
    bool passwordVisibility_ = false;
};
