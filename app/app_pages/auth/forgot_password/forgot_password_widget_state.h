#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// Asks for a password-reset e-mail for the address as typed; the page stays, so the
// user can send again.
class ForgotPasswordWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString email MEMBER email_ NOTIFY fieldsChanged)
public:
    explicit ForgotPasswordWidgetState(QObject* parent = nullptr);

    Q_INVOKABLE QCoro::QmlTask sendLink();
    Q_INVOKABLE void back();

signals:
    void fieldsChanged();

private:
    QString email_;
};
