#pragma once

#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_form/goal_form_state.h"

// The create debt page: a title, the currency last chosen in the app, the amount owed
// (above 0) and the target date (now while none is picked). Save writes one debt row.
class CreateDebtClearanceWidgetState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit CreateDebtClearanceWidgetState(QObject* parent = nullptr);

    QDateTime pickerInitialDate() const override;

    // After the first frame.
    Q_INVOKABLE void start();

protected:
    QCoro::Task<bool> write() override;
    QString logTag() const override { return QStringLiteral("[DebtForm]"); }
    std::optional<QDateTime> fallbackTargetDate() const override;
    std::optional<QDateTime> dateAfterCancel() const override { return fallbackTargetDate(); }
    QString titleRequiredKey() const override { return QStringLiteral("j6nfma1i"); }
};
