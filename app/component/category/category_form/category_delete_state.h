#pragma once

#include <QObject>
#include <QVariantMap>
#include <optional>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// What the two delete confirmations share: "Confirm" checks the connection, the
// row's id and the wallet's owner, then deletes through the dialog's repository call
// and sends `deleted`. A failed delete shows a localised message; the dialog stays.
class CategoryDeleteState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    explicit CategoryDeleteState(QObject* parent = nullptr) : QObject(parent) {}

    bool deleting() const { return deleting_; }
    Q_INVOKABLE QCoro::QmlTask confirm();
    QCoro::Task<bool> runConfirm();

signals:
    void deletingChanged();
    void deleted();

protected:
    // The id of the row to delete, or none (then nothing happens).
    virtual std::optional<qint64> rowId() const = 0;
    virtual qint64 walletId() const = 0;
    virtual QCoro::Task<void> remove(qint64 id) = 0;

private:
    bool deleting_ = false;
};
