#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include <QQuickItem>

// Opens the e-mail capture sheet of a wallet over the window that holds `context`;
// the task ends when the sheet closes.
class WalletEmailCaptureWidget : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    static QCoro::Task<void> show(QQuickItem* context, qint64 walletId);
    Q_INVOKABLE QCoro::QmlTask open(QQuickItem* context, qint64 walletId) { return show(context, walletId); }
};
