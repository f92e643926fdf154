#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_form/goal_form_state.h"
#include "backend/supabase/database/tables/debt_with_total.h"

// The edit debt page: the stored debt's title, currency, amount owed (above 0) and
// target date. Save writes those columns back (unchanged ones as stored); "Delete
// debt" opens the delete dialog. Whether the debt is cleared is the detail page's to
// decide when it opens.
class EditDebtCleranceWidgetState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the debt's columns.
    Q_PROPERTY(QVariantMap debt READ debt WRITE setDebt NOTIFY debtChanged)
public:
    explicit EditDebtCleranceWidgetState(QObject* parent = nullptr);

    QVariantMap debt() const { return debt_.data().toVariantMap(); }
    void setDebt(const QVariantMap& row);
    QDateTime pickerInitialDate() const override;

    // After the first frame: the debt's currency into the app state, its amount and
    // its target date.
    Q_INVOKABLE void start();

signals:
    void debtChanged();

protected:
    QCoro::Task<bool> write() override;
    QString logTag() const override { return QStringLiteral("[DebtForm]"); }
    std::optional<QDateTime> fallbackTargetDate() const override { return debt_.achieveDate(); }
    std::optional<QDateTime> dateAfterCancel() const override { return debt_.achieveDate(); }
    QString titleRequiredKey() const override { return QStringLiteral("ac43uaya"); }

private:
    DebtWithTotalRow debt_{QJsonObject()};
};
