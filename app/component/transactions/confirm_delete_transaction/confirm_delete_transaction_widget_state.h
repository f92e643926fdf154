#pragma once

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input_view.h"
#include "component/transactions/confirm_delete_transaction/confirm_delete_transaction_model.h"

// Asks before one transaction is deleted. Confirm deletes exactly that row (by its
// client uuid, else its backend id) and reports `deleted`; the edit form behind it then
// closes. A failed delete shows the app's error message and leaves both open.
class ConfirmDeleteTransactionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap transaction READ transaction WRITE setTransaction NOTIFY transactionChanged)
    Q_PROPERTY(bool deleting READ deleting NOTIFY deletingChanged)
public:
    explicit ConfirmDeleteTransactionWidgetState(QObject* parent = nullptr);
    ~ConfirmDeleteTransactionWidgetState() override;

    QVariantMap transaction() const { return row_.data().toVariantMap(); }
    void setTransaction(const QVariantMap& row);
    bool deleting() const { return deleting_; }

    // The Confirm button; a second press while one delete runs does nothing. The
    // button shows its loading state until the task ends; true when deleted.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void transactionChanged();
    void deletingChanged();
    void deleted();

private:
    void setDeleting(bool deleting);

    InputViewRow row_{QJsonObject()};
    bool deleting_ = false;
    std::shared_ptr<ConfirmDeleteTransactionModel> model_;
};
