#include "repositories/linked_record_repository.h"

namespace {

template <typename Row, typename Table>
QCoro::Task<QList<Row>> queryOwnRows(QString userId) {
    typename Table::ApplyQuery filter = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    co_return co_await Table().queryRows(std::move(filter));
}

}  // namespace

QCoro::Task<QList<SavingsWithTotalRow>> LinkedRecordRepository::querySavingsOf(QString userId) {
    co_return co_await queryOwnRows<SavingsWithTotalRow, SavingsWithTotalTable>(userId);
}
QCoro::Task<QList<DebtWithTotalRow>> LinkedRecordRepository::queryDebtsOf(QString userId) {
    co_return co_await queryOwnRows<DebtWithTotalRow, DebtWithTotalTable>(userId);
}
QCoro::Task<QList<LoanWithTotalRow>> LinkedRecordRepository::queryLoansOf(QString userId) {
    co_return co_await queryOwnRows<LoanWithTotalRow, LoanWithTotalTable>(userId);
}
QCoro::Task<QList<ChallengeMembersSavingsViewRow>> LinkedRecordRepository::queryChallengesOf(QString userId) {
    co_return co_await queryOwnRows<ChallengeMembersSavingsViewRow, ChallengeMembersSavingsViewTable>(userId);
}
