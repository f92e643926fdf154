#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/recurring_transactions_view.h"

// Asks before a recurring definition is deleted, then deletes its row by id; the
// transactions it already booked stay. Reports `deleted`, so that the page behind can
// tell a deletion from a cancel. A failed deletion keeps the dialog open.
class ConfirmDeleteRecurringTransactionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap definition READ definition WRITE setDefinition NOTIFY definitionChanged)
public:
    explicit ConfirmDeleteRecurringTransactionModel(QObject* parent = nullptr);

    QVariantMap definition() const { return row_.data().toVariantMap(); }
    void setDefinition(const QVariantMap& row);

    // The Confirm button; true when deleted. A definition without an id does nothing.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void definitionChanged();
    void deleted();

private:
    RecurringTransactionsViewRow row_{QJsonObject()};
    bool deleting_ = false;
};
