/*
 * Leads from a written debt record to the debt's detail page, passing the debt as a serialised
 * route parameter. It is read again first, so that the page can open with the stored row.
 */
#include "app_pages/debts/debt_record_form/debt_record_form_state.h"

#include <QPointer>

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/util/log.h"
#include "repositories/debt_repository.h"
#include "repositories/repository_registry.h"

DebtRecordFormState::DebtRecordFormState(QObject* parent) : GoalRecordFormState(parent) {}

QCoro::Task<void> DebtRecordFormState::goToDetail(QDateTime) {
    QPointer<DebtRecordFormState> self(this);
    std::optional<DebtWithTotalRow> debt;
    try {
        debt = co_await RepositoryRegistry::instance().debts().queryDebtById(goalId());
    } catch (const std::exception& e) {
        // The record is written; the detail page reads the debt itself.
        logLine(QStringLiteral("[DebtRecordForm]"), QStringLiteral("debt re-read failed: ") + QString::fromUtf8(e.what()));
    }
    // Tested before goal() is called, since the form may have been deleted during the read.
    if (!self) co_return;
    // A failed read or one that found no row falls back to the debt the form already holds.
    if (!debt) debt = DebtWithTotalRow(QJsonObject::fromVariantMap(goal()));
    if (AppRouter* router = appNavigatorKey().currentRouter()) {
        router->goNamed(QStringLiteral("DebtDetail"),
                        {{QStringLiteral("debt"), serializeParam(*debt, ParamType::SupabaseRow).value_or(QString())}});
    }
}
