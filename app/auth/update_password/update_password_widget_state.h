#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>

// The page a password-reset link opens: the new password twice, then home. A new
// password the backend refuses keeps the user here to try another.
class UpdatePasswordWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString password MEMBER password_ NOTIFY fieldsChanged)
    Q_PROPERTY(QString confirmPassword MEMBER confirmPassword_ NOTIFY fieldsChanged)
    Q_PROPERTY(bool passwordVisibility MEMBER passwordVisibility_ NOTIFY visibilityChanged)
    Q_PROPERTY(bool confirmPasswordVisibility MEMBER confirmPasswordVisibility_ NOTIFY visibilityChanged)
public:
    explicit UpdatePasswordWidgetState(QObject* parent = nullptr);

    Q_INVOKABLE QCoro::QmlTask confirm();
    // Always to the log-in page, replacing this one.
    Q_INVOKABLE void back();

signals:
    // What is typed into the fields.
    void fieldsChanged();
    // The eye toggles that show or hide a password.
    void visibilityChanged();

private:
    QString password_;
    QString confirmPassword_;
    bool passwordVisibility_ = false;
    bool confirmPasswordVisibility_ = false;
};
