/*
 * Backs the dialog that confirms a budget's deletion. The view sets id and title, shows the
 * question built from the title, and calls deleteTask, which wraps runDelete for QML. runDelete
 * ends in either the `deleted` signal and true, or a logged error, a snack bar and false.
 */
#include "component/budget/confirm_delete_budget/confirm_delete_budget_widget_state.h"

#include <QPointer>

#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/auth_strings.h"
#include "l10n/budget_form_strings.h"
#include "repositories/budget_repository.h"
#include "repositories/repository_registry.h"

ConfirmDeleteBudgetWidgetState::ConfirmDeleteBudgetWidgetState(QObject* parent) : QObject(parent) {
    // The question's text depends on the language, so a language change is forwarded as
    // budgetChanged to make bindings read it again.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ConfirmDeleteBudgetWidgetState::budgetChanged);
}

void ConfirmDeleteBudgetWidgetState::setBudgetId(qint64 id) {
    if (id == budgetId_) return;
    budgetId_ = id;
    emit budgetChanged();
}

void ConfirmDeleteBudgetWidgetState::setBudgetTitle(const QString& title) {
    if (title == budgetTitle_) return;
    budgetTitle_ = title;
    emit budgetChanged();
}

QString ConfirmDeleteBudgetWidgetState::question() const { return BudgetFormStrings::deleteQuestion(budgetTitle_); }

QCoro::QmlTask ConfirmDeleteBudgetWidgetState::deleteTask() { return runDelete(); }

QCoro::Task<bool> ConfirmDeleteBudgetWidgetState::runDelete() {
    // The dialog may be destroyed while the request is pending. The id is copied into the list
    // before the wait, and the guarded pointer is checked before the signal, so no member is
    // touched on a dead object.
    QPointer<ConfirmDeleteBudgetWidgetState> self(this);
    QList<qint64> ids;
    ids.append(budgetId_);
    try {
        co_await RepositoryRegistry::instance().budget().deleteBudgets(ids);
    } catch (const std::exception& e) {
        logLine(QStringLiteral("[ConfirmDeleteBudget]"), QStringLiteral("delete failed: ") + QString::fromUtf8(e.what()));
        showAppSnackBar(AuthStrings::somethingWentWrong());
        co_return false;
    }
    if (self) emit self->deleted();
    co_return true;
}
