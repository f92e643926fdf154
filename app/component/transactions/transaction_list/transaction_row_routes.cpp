/*
 * Decides which page a tapped movement row opens and then opens it, in two separate steps.
 * transactionRowRoute only reads the entry and the loaded look-ups and answers with a page name
 * and its parameters, or none; openTransactionRowRoute takes that answer, stores a goal's period
 * in the app state and pushes the page. The small helpers find a record by id and turn it into a
 * parameter.
 */
#include "component/transactions/transaction_list/transaction_row_routes.h"

#include "app_state.h"
#include "kivo/custom_functions/recurring_savings_period.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/nav/serialization_util.h"
#include "kivo/nav/transition_info.h"

namespace {

// None stands both for a list that is not loaded and for an id that is not in it, so callers
// cannot tell the two apart.
template <typename Row>
std::optional<Row> firstWithId(const std::optional<QList<Row>>& rows, std::optional<qint64> id) {
    if (!rows || !id) return std::nullopt;
    for (const Row& row : *rows) {
        if (row.id() == id) return row;
    }
    return std::nullopt;
}

template <typename Row>
std::optional<QString> rowParam(const std::optional<Row>& row) {
    return serializeParam(row, ParamType::SupabaseRow);
}

std::optional<QString> walletsParam(const TransactionLookups& lookups) {
    return lookups.wallets ? serializeParamList(*lookups.wallets, ParamType::SupabaseRow) : std::nullopt;
}

TransactionRowRoute route(const QString& name, const ParamEntries& params = {}) {
    return {name, withoutNulls(params), std::nullopt};
}

}  // namespace

std::optional<TransactionRowRoute> transactionRowRoute(const TransactionListEntry& e, const TransactionLookups& lookups,
                                                       bool editNeedsWallets) {
    if (e.isCategoryCard()) {
        if (editNeedsWallets && !lookups.wallets) return std::nullopt;
        return route(QStringLiteral("EditTransaction"),
                     {{QStringLiteral("transaction"), rowParam(std::optional(e.row))},
                      {QStringLiteral("availableWallet"), walletsParam(lookups)}});
    }
    if (e.type == u"Transfer") {
        return route(QStringLiteral("EditTransfer"), {{QStringLiteral("currentTransfer"), rowParam(std::optional(e.row))},
                                                      {QStringLiteral("availableWallet"), walletsParam(lookups)}});
    }
    if (e.type == u"Savings") {
        const auto goal = firstWithId(lookups.savings, e.details().linkingSavingsId);
        // The goal's own type where it is known: rows of the local database name none.
        const QString type = goal ? goal->type().value_or(e.details().savingsType) : e.details().savingsType;
        const bool oneOff = type == u"one-off";
        TransactionRowRoute opened = route(oneOff ? QStringLiteral("SavingsDetailOneOff") : QStringLiteral("SavingsDetailRecurring"),
                                           {{QStringLiteral("savings"), rowParam(goal)}});
        if (!oneOff) {
            // The weekly reckoning needs the goal itself: without it the period is worked out as
            // for a goal that is not weekly.
            opened.savingsPeriodStart = recurringSavingsPeriodStart(
                e.date, lookups.monthStart(), goal && isWeeklyRecurrence(goal->recurrence()));
        }
        return opened;
    }
    if (e.type == u"Lend" || e.type == u"Borrow") {
        // linkingLoanId wins over loanId when the entry has both.
        const auto loan = firstWithId(lookups.loans, e.details().linkingLoanId ? e.details().linkingLoanId : e.details().loanId);
        // Unlike goals, challenges and debts, a loan that is not found opens the list of loans
        // instead of a detail page without its record.
        if (!loan) return route(QStringLiteral("LoanList"));
        return route(QStringLiteral("LoanDetail"), {{QStringLiteral("loan"), rowParam(loan)}});
    }
    if (e.type == u"Challenge") {
        // The user's membership is the one whose savings row the leg pays into.
        std::optional<ChallengeMembersSavingsViewRow> membership;
        if (lookups.challenges && e.details().linkingSavingsId) {
            for (const auto& c : *lookups.challenges) {
                if (c.savingsId() == e.details().linkingSavingsId) {
                    membership = c;
                    break;
                }
            }
        }
        return route(QStringLiteral("ChallengeDetail"), {{QStringLiteral("challenge"), rowParam(membership)}});
    }
    if (e.type == u"Debt") {
        return route(QStringLiteral("DebtDetail"),
                     {{QStringLiteral("debt"), rowParam(firstWithId(lookups.debts, e.details().linkingDebtId))}});
    }
    return std::nullopt;
}

void openTransactionRowRoute(const TransactionRowRoute& route) {
    // Set before the push, so the opened page can already read it. Routes without a period leave
    // the stored one untouched.
    if (route.savingsPeriodStart) FFAppState::instance().setSavingsPeriodStart(*route.savingsPeriodStart);
    AppRouter* router = appNavigatorKey().currentRouter();
    if (!router) return;
    const QVariantMap extra{
        {kTransitionInfoKey, QVariant::fromValue(TransitionInfo::custom(TransitionInfo::Type::BottomToTop, 300))}};
    router->pushNamed(route.name, route.query, extra);
}
