#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/recurring/edit_recurring_transaction/edit_recurring_transaction_model.h"
#include "app_pages/recurring/recurring_form/recurring_form_state.h"
#include "backend/supabase/database/tables/recurring_transactions_view.h"

// The page that changes one recurring definition, seeded from the list's view row and
// then from the stored row (its note and the amount as entered in another currency).
// Save waits for the stored row, so that no stored note is written over with none.
// Owner, wallet, time zone and the two messages keep their stored values.
class EditRecurringTransactionWidgetState : public RecurringFormState {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantMap recurringTransaction READ recurringTransaction WRITE setRecurringTransaction NOTIFY rowChanged)
public:
    explicit EditRecurringTransactionWidgetState(QObject* parent = nullptr);

    QVariantMap recurringTransaction() const { return row_.data().toVariantMap(); }
    void setRecurringTransaction(const QVariantMap& row);
    bool ready() const override { return RecurringFormState::ready() && storedRowRead_; }

    void start() override;
    // The delete dialog's end: a deletion closes the page, a cancel keeps it open.
    Q_INVOKABLE void deleteDialogClosed(bool deleted);

signals:
    void rowChanged();

protected:
    RecurringFormModel& formModel() const override { return *_model; }
    QString itemErrorKey() const override { return QStringLiteral("inql45ae"); }  // Item must not be empty!
    std::optional<QJsonObject> amountColumnsWithoutRate(double amount) const override;
    bool clearOriginal() const override { return clearOriginal_; }
    QCoro::Task<void> write(QJsonObject columns) override;

private:
    QCoro::Task<void> loadStored();

    RecurringTransactionsViewRow row_{QJsonObject()};
    bool clearOriginal_ = false;
    bool storedRowRead_ = false;
    bool noteRead_ = false;
    std::optional<double> storedOriginalAmount_;
    QString storedOriginalCurrency_;
    PageModel<EditRecurringTransactionModel> _model;
};
