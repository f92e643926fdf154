#pragma once

#include <QtQml/qqmlregistration.h>
#include <optional>

#include "app_pages/budget/budget_form/budget_form_state.h"
#include "backend/schema/structs/budget_multi_cat_input_struct.h"

// The edit-budget page: one stored budget or income goal seeded from its progress
// record and its wallet links. Save rewrites the row and replaces the links, all or
// nothing; "Delete budget" opens the delete dialog.
class EditBudgetWidgetState : public BudgetFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the serialised progress record.
    Q_PROPERTY(QString selectedBudget READ selectedBudget WRITE setSelectedBudget NOTIFY budgetChanged)
    Q_PROPERTY(qint64 budgetId READ budgetId NOTIFY budgetChanged)
    Q_PROPERTY(QString budgetTitle READ budgetTitle NOTIFY budgetChanged)
public:
    explicit EditBudgetWidgetState(QObject* parent = nullptr);

    QString selectedBudget() const { return budgetText_; }
    void setSelectedBudget(const QString& text);
    qint64 budgetId() const { return budget_ ? budget_->budgetId() : 0; }
    QString budgetTitle() const { return budget_ ? budget_->budgetTitle() : QString(); }

    QString headingKey() const override;
    QString subtitleKey() const override;
    QVariantMap labelKeys() const override;

    // After the first frame: the record's fields, its wallets from the links, the
    // options and the options of its categories. Awaited by tests.
    Q_INVOKABLE void start();
    QCoro::Task<void> runStart();
    void _seedSelectedOptions();

signals:
    void budgetChanged();

protected:
    QCoro::Task<bool> write() override;
    bool sortsWalletsBySequence() const override { return true; }

private:
    QString budgetText_;
    std::optional<BudgetMultiCatInputStruct> budget_;
};
