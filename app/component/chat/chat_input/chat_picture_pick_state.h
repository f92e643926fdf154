#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "kivo/util/selected_file.h"

// The camera button's receipt: the camera or gallery sheet, the check that each picked
// file is a still picture, and the uploaded picture while the parser reads it. Sending
// it (rows, parse call, reply) is the page's.
class ChatPicturePickState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the chat page")
    // The uploaded receipt is being read: the assistant's empty bubble says so.
    Q_PROPERTY(bool isSendingPhoto READ isSendingPhoto NOTIFY changed)

public:
    explicit ChatPicturePickState(QObject* parent) : QObject(parent) {}

    bool isSendingPhoto() const { return isSendingPhoto_; }
    // The uploaded picture's address while it is read; empty otherwise.
    QString photoUrl() const { return photoUrl_; }

    // One picture action at a time, from the sheet to the reply's end: false while one runs.
    bool beginAction();
    void endAction() { actionRunning_ = false; }

    // The source sheet, then the check: the files when every one is a receipt picture;
    // none after backing out (silently) or a file of another kind (with a notice).
    QCoro::Task<std::optional<QList<SelectedFile>>> pickReceipts(QString userId);

    // The picture at the address goes to the parser.
    void startReading(const QString& url);
    // Back to the camera button.
    void reset();

signals:
    void changed();

private:
    bool actionRunning_ = false;
    bool isSendingPhoto_ = false;
    QString photoUrl_;
};
