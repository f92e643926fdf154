/*
 * Reads, adds, changes and deletes rows of categorisation_rule, one request per call. Reads and
 * inserts go by user_id, while updateText and remove take the id of a rule, which callers get from
 * the rows of an earlier read.
 */
#include "repositories/categorisation_rule_repository.h"

#include "repositories/repository_registry.h"

#include <QJsonObject>

CategorisationRuleRepository::CategorisationRuleRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({QStringLiteral("categorisation_rule")})) {}

QCoro::Task<QList<CategorisationRuleRow>> CategorisationRuleRepository::queryOf(QString userId) {
    CategorisationRuleTable::ApplyQuery ofUser = [userId](PostgrestQuery q) { return q.eq(QStringLiteral("user_id"), userId); };
    // No order is requested, so a caller that depends on the sequence has to use queryOldestFirst.
    co_return co_await backend_.table<CategorisationRuleTable>().queryRows(std::move(ofUser));
}

QCoro::Task<QList<CategorisationRuleRow>> CategorisationRuleRepository::queryOldestFirst(QString userId) {
    CategorisationRuleTable::ApplyQuery ofUser = [userId](PostgrestQuery q) {
        // The id settles ties: rules 7 and 8 with the same created_at are listed as 7, then 8, on
        // each read.
        return q.eq(QStringLiteral("user_id"), userId)
            .order(QStringLiteral("created_at"), true)
            .order(QStringLiteral("id"), true);
    };
    co_return co_await backend_.table<CategorisationRuleTable>().queryRows(std::move(ofUser));
}

QCoro::Task<void> CategorisationRuleRepository::updateText(qint64 id, QString text) {
    QJsonObject change;
    // Only the text is sent, so created_at is not part of the change and an edited rule keeps its
    // place in the list.
    change.insert(QStringLiteral("rules"), text);
    CategorisationRuleTable::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    co_await backend_.table<CategorisationRuleTable>().update(change, std::move(match));
}

QCoro::Task<void> CategorisationRuleRepository::insert(QString userId, QString text) {
    QJsonObject row;
    row.insert(QStringLiteral("user_id"), userId);
    row.insert(QStringLiteral("rules"), text);
    co_await backend_.table<CategorisationRuleTable>().insert(row);
}

QCoro::Task<void> CategorisationRuleRepository::remove(qint64 id) {
    CategorisationRuleTable::ApplyQuery match = [id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); };
    // The id filter is what confines the delete to a single rule.
    co_await backend_.table<CategorisationRuleTable>().delete_(std::move(match));
}
