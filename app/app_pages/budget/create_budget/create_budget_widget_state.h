#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/budget/budget_form/budget_form_state.h"

// The create-budget page: a new budget (expense categories) or income goal over one
// or more wallets of one currency. It opens on the current wallet and writes the
// budget row with its wallet and category links, all or nothing.
class CreateBudgetWidgetState : public BudgetFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreateBudgetWidgetState(QObject* parent = nullptr);

    QString headingKey() const override;
    QString subtitleKey() const override;
    QVariantMap labelKeys() const override;

    // After the first frame: the current wallet preselected, the amount reset, the
    // options loaded. Awaited by tests.
    Q_INVOKABLE void start();
    QCoro::Task<void> runStart();

protected:
    QCoro::Task<bool> write() override;
};
