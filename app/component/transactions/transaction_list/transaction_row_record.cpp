/*
 * Opens the page of a tapped row, first making sure the record the row links to is in the
 * look-ups. A linked record missing from its list is read by id and appended to a copy of the
 * look-ups. The outcome then picks between a notice that the record is gone and the row's route.
 */
#include "component/transactions/transaction_list/transaction_row_record.h"

#include <algorithm>

#include "auth/supabase_auth/signed_in_user.h"
#include "component/transactions/transaction_list/transaction_row_routes.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/log.h"
#include "l10n/transactions_strings.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

namespace {

template <typename Row, typename Matches>
bool holds(const std::optional<QList<Row>>& rows, Matches matches) {
    // An unset list holds nothing, so its record gets read.
    return rows && std::any_of(rows->cbegin(), rows->cend(), matches);
}

// Adds the read record to its list (made when the list never loaded); false when gone.
template <typename Row>
bool addRead(std::optional<QList<Row>>& rows, const std::optional<Row>& read) {
    // Leaves before the list is made, so a record that is gone never turns an unset list into an
    // empty one.
    if (!read) return false;
    if (!rows) rows.emplace();
    rows->append(*read);
    return true;
}

}  // namespace

// Gives nullopt only when a read succeeded and found no record. With savings 3 and 5 loaded, a row
// linked to 7 reads goal 7 and returns 3, 5, 7; a row linked to 5 returns at once without a read.
QCoro::Task<std::optional<TransactionLookups>> lookupsWithRowRecord(TransactionListEntry entry,
                                                                    TransactionLookups lookups, QString userId) {
    RepositoryRegistry& repos = RepositoryRegistry::instance();
    try {
        if (entry.type == u"Savings" && entry.details().linkingSavingsId) {
            const qint64 id = *entry.details().linkingSavingsId;
            if (holds(lookups.savings, [id](const SavingsWithTotalRow& r) { return r.id() == id; })) co_return lookups;
            const std::optional<SavingsWithTotalRow> goal = co_await repos.goals().querySavingsById(id);
            if (!addRead(lookups.savings, goal)) co_return std::nullopt;
        } else if (entry.type == u"Debt" && entry.details().linkingDebtId) {
            const qint64 id = *entry.details().linkingDebtId;
            if (holds(lookups.debts, [id](const DebtWithTotalRow& r) { return r.id() == id; })) co_return lookups;
            const std::optional<DebtWithTotalRow> debt = co_await repos.goals().queryDebtById(id);
            if (!addRead(lookups.debts, debt)) co_return std::nullopt;
        } else if (entry.type == u"Challenge" && entry.details().linkingSavingsId) {
            const qint64 id = *entry.details().linkingSavingsId;
            // A challenge row is matched by its savings id, and the read also needs the user's id.
            auto sameSavings = [id](const ChallengeMembersSavingsViewRow& r) { return r.savingsId() == id; };
            if (holds(lookups.challenges, sameSavings)) co_return lookups;
            const std::optional<ChallengeMembersSavingsViewRow> membership =
                co_await repos.goals().queryChallengeBySavings(userId, id);
            if (!addRead(lookups.challenges, membership)) co_return std::nullopt;
        }
    } catch (const std::exception& e) {
        // A failed read is not taken as a record that is gone: the look-ups go on as they came,
        // and the row can still open.
        logLine(QStringLiteral("[Transactions]"), QStringLiteral("record read failed: ") + QString::fromUtf8(e.what()));
    }
    // Rows of other types, or without a link, also end here with their look-ups unchanged.
    co_return lookups;
}

QCoro::Task<void> openTransactionRow(TransactionListEntry entry, TransactionLookups lookups, bool editNeedsWallets,
                                     QPointer<QObject> page) {
    const std::optional<TransactionLookups> completed = co_await lookupsWithRowRecord(entry, lookups, signedInUserId());
    // Checked first after the wait, so neither the notice nor a new page appears once the page
    // that asked has closed.
    if (!page) co_return;
    if (!completed) {
        showAppSnackBar(TransactionStrings::rowRecordGone());
        co_return;
    }
    if (auto route = transactionRowRoute(entry, *completed, editNeedsWallets)) openTransactionRowRoute(*route);
}
