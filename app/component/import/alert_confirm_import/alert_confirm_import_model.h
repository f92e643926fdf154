#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcorotask.h>

// The import's question before it writes: a title, the message under it and the
// assistant's bubble; Confirm answers yes, Cancel, a tap beside the card, Escape and the
// back buttons answer no.
class AlertConfirmImportModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened by showImportConfirm")
    Q_PROPERTY(QString bubbleText READ bubbleText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    AlertConfirmImportModel(QString bubbleText, QString title, QString message);
    QString bubbleText() const { return bubbleText_; }
    QString title() const { return title_; }
    QString message() const { return message_; }
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

private:
    QString bubbleText_;
    QString title_;
    QString message_;
};

// Shows the question; true only when the user pressed Confirm.
QCoro::Task<bool> showImportConfirm(QString bubbleText, QString message, QString title);
