#include "repositories/linked_record_repository.h"

#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

namespace {

template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRows(const BackendSource& backend, QString userId) {
    typename Table::ApplyQuery filter = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await backend.template table<Table>().queryRows(std::move(filter));
}

// The user's rows, newest first by the column (rows without it last).
template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRowsNewestFirst(const BackendSource& backend, QString userId, QString orderColumn) {
    typename Table::ApplyQuery filter = [userId, orderColumn](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).order(orderColumn, false, false);
    };
    co_return co_await backend.template table<Table>().queryRows(std::move(filter));
}

}  // namespace

LinkedRecordRepository::LinkedRecordRepository(RepositoryRegistry& registry)
    : registry_(registry),
      backend_(registry.backendSourceFor({QStringLiteral("savings"), QStringLiteral("savings_with_total"),
                                          QStringLiteral("debt"), QStringLiteral("debt_with_total"),
                                          QStringLiteral("loan_with_total"),
                                          QStringLiteral("challenge_members_savings_view")})) {}

QCoro::Task<QList<SavingsWithTotalRow>> LinkedRecordRepository::querySavingsOf(QString userId) {
    co_return co_await queryOwnRows<SavingsWithTotalRow, SavingsWithTotalTable>(backend_, userId);
}
QCoro::Task<QList<DebtWithTotalRow>> LinkedRecordRepository::queryDebtsOf(QString userId) {
    co_return co_await queryOwnRows<DebtWithTotalRow, DebtWithTotalTable>(backend_, userId);
}
QCoro::Task<QList<LoanWithTotalRow>> LinkedRecordRepository::queryLoansOf(QString userId) {
    co_return co_await queryOwnRows<LoanWithTotalRow, LoanWithTotalTable>(backend_, userId);
}
QCoro::Task<QList<ChallengeMembersSavingsViewRow>> LinkedRecordRepository::queryChallengesOf(QString userId) {
    co_return co_await queryOwnRows<ChallengeMembersSavingsViewRow, ChallengeMembersSavingsViewTable>(backend_, userId);
}

QCoro::Task<QList<SavingsRow>> LinkedRecordRepository::queryPayableSavingsOf(QString userId) {
    SavingsTable::ApplyQuery filter = [userId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId)
            .inFilter(QStringLiteral("type"), {QStringLiteral("one-off"), QStringLiteral("recurring")})
            .order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<SavingsTable>().queryRows(std::move(filter));
}
QCoro::Task<QList<DebtRow>> LinkedRecordRepository::queryPayableDebtsOf(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<DebtRow, DebtTable>(backend_, userId, QStringLiteral("created_at"));
}
QCoro::Task<QList<ChallengeMembersSavingsViewRow>> LinkedRecordRepository::queryPayableChallengesOf(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<ChallengeMembersSavingsViewRow, ChallengeMembersSavingsViewTable>(backend_, 
        userId, QStringLiteral("join_challenge_at"));
}
QCoro::Task<QList<LoanWithTotalRow>> LinkedRecordRepository::queryPayableLoansOf(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<LoanWithTotalRow, LoanWithTotalTable>(backend_, userId, QStringLiteral("created_at"));
}

QCoro::Task<SavingsRow> LinkedRecordRepository::insertSavings(QJsonObject row) {
    SavingsRow stored = co_await backend_.table<SavingsTable>().insert(withSignedInOwner(std::move(row)));
    registry_.changes().wrote(QStringLiteral("savings"));
    co_return stored;
}
