#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

// Asks before a savings goal, a debt or a loan is deleted, then deletes it with the
// transactions that belong to it or move money into or out of it, in one request.
// Once deleted it reports `deleted` (the view closes the dialog) and closes the page
// under the dialog. A failed delete keeps the dialog open with the app's message;
// while the delete runs, the dialog cannot be cancelled.
class ConfirmDeleteSavingsDebtGoalModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY itemChanged)
    // The goal, debt or loan row (its "id" and "title" are read).
    Q_PROPERTY(QVariantMap item READ item WRITE setItem NOTIFY itemChanged)
    Q_PROPERTY(QString question READ question NOTIFY itemChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    enum class Kind { Savings, Debt, Loan };
    Q_ENUM(Kind)

    explicit ConfirmDeleteSavingsDebtGoalModel(QObject* parent = nullptr);

    Kind kind() const { return kind_; }
    void setKind(Kind kind);
    QVariantMap item() const { return item_; }
    void setItem(const QVariantMap& row);
    QString question() const;
    bool deleting() const { return deleting_; }

    // The Confirm button; true when deleted. An item without an id deletes nothing.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void itemChanged();
    void deletingChanged();
    void deleted();

private:
    Kind kind_ = Kind::Savings;
    QVariantMap item_;
    bool deleting_ = false;
};
