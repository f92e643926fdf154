#pragma once

#include <QObject>
#include <array>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// Asks before a savings record, a debt repayment or a challenge record is deleted, then deletes it with its
// wallet leg (when it has one) in one backend request, both or neither, then drops
// their local copies. Once deleted it
// reports `deleted` (the view closes the dialog) and closes the page under the dialog.
// A failed delete keeps the dialog open with the app's message; while the delete
// runs, the dialog cannot be cancelled.
class ConfirmDeleteSavingsDebtRecordModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY recordChanged)
    // The record's row (its "id" and "linking_transfer_id" are read).
    Q_PROPERTY(QVariantMap record READ record WRITE setRecord NOTIFY recordChanged)
    Q_PROPERTY(QString title READ title NOTIFY recordChanged)
    Q_PROPERTY(QString message READ message NOTIFY recordChanged)
    Q_PROPERTY(QString cancelText READ cancelText NOTIFY recordChanged)
    Q_PROPERTY(QString confirmText READ confirmText NOTIFY recordChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    enum class Kind { Savings, Debt, Challenge };
    Q_ENUM(Kind)

    explicit ConfirmDeleteSavingsDebtRecordModel(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    QVariantMap record() const { return record_; }
    void setRecord(const QVariantMap& row);
    QString title() const;
    QString message() const;
    QString cancelText() const;
    QString confirmText() const;
    bool deleting() const { return deleting_; }

    // The Confirm button; true when deleted. A record without an id deletes nothing.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void recordChanged();
    void deletingChanged();
    void deleted();

private:
    const std::array<const char*, 4>& keys() const;
    QString text(int part) const;

    Kind kind_ = Kind::Savings;
    QVariantMap record_;
    bool deleting_ = false;
};
