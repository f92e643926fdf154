#include "repositories/linked_record_repository.h"

#include <QJsonArray>

#include "backend/supabase/database/row_date_text.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"
#include "backend/supabase/database/supa_serialize.h"
#include "backend/supabase/database/tables/loan.h"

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
                                          QStringLiteral("loan"), QStringLiteral("loan_with_total"),
                                          QStringLiteral("input_savings_view"),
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

QCoro::Task<std::optional<ChallengeMembersSavingsViewRow>>
LinkedRecordRepository::queryChallengeBySavings(QString userId, qint64 savingsId) {
    ChallengeMembersSavingsViewTable::ApplyQuery filter = [userId, savingsId](PostgrestQuery q) {
        return q.eq(QStringLiteral("user_id"), userId).eq(QStringLiteral("savings_id"), savingsId);
    };
    co_return co_await backend_.table<ChallengeMembersSavingsViewTable>().queryMaybeRow(std::move(filter));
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

QCoro::Task<QList<SavingsWithTotalRow>> LinkedRecordRepository::querySavingsNewestFirst(QString userId) {
    co_return co_await queryOwnRowsNewestFirst<SavingsWithTotalRow, SavingsWithTotalTable>(backend_, userId,
                                                                                         QStringLiteral("created_at"));
}

QCoro::Task<std::optional<SavingsWithTotalRow>> LinkedRecordRepository::querySavingsById(qint64 id) {
    SavingsWithTotalTable::ApplyQuery filter = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_return co_await backend_.table<SavingsWithTotalTable>().queryMaybeRow(std::move(filter));
}

QCoro::Task<QList<InputSavingsViewRow>> LinkedRecordRepository::queryDepositsOf(QList<qint64> savingsIds,
                                                                               QDateTime since) {
    if (savingsIds.isEmpty()) co_return QList<InputSavingsViewRow>();
    QList<QJsonValue> ids;
    for (qint64 id : savingsIds) ids.append(id);
    const QString after = rowDateText(since);
    InputSavingsViewTable::ApplyQuery filter = [ids, after](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("savings_id"), ids)
            .gt(QStringLiteral("date"), after)
            .order(QStringLiteral("date"), false);
    };
    co_return co_await backend_.table<InputSavingsViewTable>().queryRows(std::move(filter));
}

QCoro::Task<QList<InputSavingsViewRow>> LinkedRecordRepository::queryGoalHistory(qint64 savingsId,
                                                                                std::optional<QDateTime> from,
                                                                                std::optional<QDateTime> until) {
    const QString start = from ? rowDateText(*from) : QString();
    const QString end = until ? rowDateText(*until) : QString();
    InputSavingsViewTable::ApplyQuery filter = [savingsId, start, end](PostgrestQuery q) {
        q.eq(QStringLiteral("savings_id"), savingsId);
        if (!start.isEmpty()) q.gte(QStringLiteral("date"), start);
        // Before the next period's first moment: the last day counts whatever its time.
        if (!end.isEmpty()) q.lt(QStringLiteral("date"), end);
        return q.order(QStringLiteral("date"), false).order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<InputSavingsViewTable>().queryRows(std::move(filter));
}

QCoro::Task<void> LinkedRecordRepository::updateSavings(qint64 id, QJsonObject columns) {
    SavingsTable::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await backend_.table<SavingsTable>().update(columns, std::move(match));
    registry_.changes().wrote(QStringLiteral("savings"));
}

namespace {

// Deletes the table's rows whose id is one of the ids.
template <typename Table>
QCoro::Task<void> deleteByIds(const BackendSource& backend, QList<QJsonValue> ids) {
    typename Table::ApplyQuery match = [ids](PostgrestQuery q) { return q.inFilter(QStringLiteral("id"), ids); };
    co_await backend.template table<Table>().delete_(std::move(match));
}

}  // namespace

QCoro::Task<void> LinkedRecordRepository::deleteRecords(RecordKind kind, QList<qint64> ids) {
    if (ids.isEmpty()) co_return;
    QList<QJsonValue> idValues;
    QJsonArray idArray;
    for (qint64 id : ids) {
        idValues.append(id);
        idArray.append(id);
    }
    QString table;
    switch (kind) {
    case RecordKind::Savings:
        table = QStringLiteral("savings");
        co_await deleteByIds<SavingsTable>(backend_, idValues);
        break;
    case RecordKind::Debt:
        table = QStringLiteral("debt");
        co_await deleteByIds<DebtTable>(backend_, idValues);
        break;
    case RecordKind::Loan:
        table = QStringLiteral("loan");
        co_await deleteByIds<LoanTable>(backend_, idValues);
        break;
    }
    InputRepository& input = registry_.input();
    for (const QString& column : {table + QStringLiteral("_id"), QStringLiteral("linking_") + table + QStringLiteral("_id")}) {
        QJsonObject match;
        match.insert(column, idArray);
        co_await input.forgetLocalCopiesWhere(std::move(match));
    }
    registry_.changes().wrote(table);
}

QCoro::Task<SavingsRow> LinkedRecordRepository::insertSavings(QJsonObject row) {
    SavingsRow stored = co_await backend_.table<SavingsTable>().insert(withSignedInOwner(std::move(row)));
    registry_.changes().wrote(QStringLiteral("savings"));
    co_return stored;
}
