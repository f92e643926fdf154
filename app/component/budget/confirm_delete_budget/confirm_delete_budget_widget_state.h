#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <qcoro/qcoroqmltask.h>
#include <qcoro/qcorotask.h>
#include "component/budget/confirm_delete_budget/confirm_delete_budget_model.h"

// Asks before a budget or income goal is deleted, then deletes its row; the backend
// takes the budget's wallet and category links with it. Reports `deleted`; the edit
// page behind then closes. A failed delete keeps the dialog open with the app's
// error message.
class ConfirmDeleteBudgetWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qint64 budgetId READ budgetId WRITE setBudgetId NOTIFY budgetChanged)
    Q_PROPERTY(QString budgetTitle READ budgetTitle WRITE setBudgetTitle NOTIFY budgetChanged)
    Q_PROPERTY(QString question READ question NOTIFY budgetChanged)
public:
    explicit ConfirmDeleteBudgetWidgetState(QObject* parent = nullptr);

    qint64 budgetId() const { return budgetId_; }
    void setBudgetId(qint64 id);
    QString budgetTitle() const { return budgetTitle_; }
    void setBudgetTitle(const QString& title);
    QString question() const;

    // The Confirm button; true when deleted.
    Q_INVOKABLE QCoro::QmlTask deleteTask();
    QCoro::Task<bool> runDelete();

signals:
    void budgetChanged();
    void deleted();

private:
    qint64 budgetId_ = 0;
    QString budgetTitle_;
    PageModel<ConfirmDeleteBudgetModel> _model;
};
