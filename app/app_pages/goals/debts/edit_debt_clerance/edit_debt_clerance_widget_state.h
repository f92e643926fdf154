#pragma once

#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include "app_pages/goals/common/goal_form/goal_form_state.h"

// The edit debt page: the stored debt's title, currency, amount owed (above 0) and
// target date. Save writes those columns back (unchanged ones as stored); "Delete
// debt" opens the delete dialog. Whether the debt is cleared is the detail page's to
// decide when it opens.
class EditDebtCleranceWidgetState : public GoalFormState {
    Q_OBJECT
    QML_ELEMENT
    // The route parameter: the debt's columns.
    Q_PROPERTY(QVariantMap debt READ storedGoalMap WRITE keepStoredGoal NOTIFY storedGoalChanged)
public:
    explicit EditDebtCleranceWidgetState(QObject* parent = nullptr);

protected:
    QCoro::Task<bool> write() override;
    QString logTag() const override { return QStringLiteral("[DebtForm]"); }
    QString titleRequiredKey() const override { return QStringLiteral("ac43uaya"); }
};
