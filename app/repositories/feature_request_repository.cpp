/*
 * Lists feature requests and records votes and suggestions through one backend source that covers
 * the three tables. Inserts take their owner from the signed-in user, while reading and
 * withdrawing votes filter by the user id the caller passes. No result is kept between calls, so a
 * changed vote count shows only after the requests are queried again.
 */
#include "repositories/feature_request_repository.h"

#include <QJsonObject>

#include "backend/supabase/database/tables/other_feature_request.h"
#include "backend/supabase/database/tables/users_feature_request.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

namespace {

const QString kRequests = QStringLiteral("feature_request");
const QString kVotes = QStringLiteral("users_feature_request");
const QString kSuggestions = QStringLiteral("other_feature_request");
const QString kFeatureId = QStringLiteral("feature_id");
const QString kUserId = QStringLiteral("user_id");

}  // namespace

FeatureRequestRepository::FeatureRequestRepository(RepositoryRegistry& registry)
    : backend_(registry.backendSourceFor({kRequests, kVotes, kSuggestions})) {}

QCoro::Task<QList<FeatureRequestRow>> FeatureRequestRepository::queryOpenRequests() {
    // The flags of order are ascending, then nulls first. Status decides first, and votes only
    // between requests of equal status: there, 9 votes come before 4.
    FeatureRequestTable::ApplyQuery open = [](PostgrestQuery q) {
        return q.eq(QStringLiteral("is_completed"), false)
            .order(QStringLiteral("status"), true, false)
            .order(QStringLiteral("votes"), false, false);
    };
    co_return co_await backend_.table<FeatureRequestTable>().queryRows(std::move(open));
}

QCoro::Task<QList<FeatureRequestRow>> FeatureRequestRepository::queryCompletedRequests() {
    FeatureRequestTable::ApplyQuery completed = [](PostgrestQuery q) {
        return q.eq(QStringLiteral("is_completed"), true);
    };
    co_return co_await backend_.table<FeatureRequestTable>().queryRows(std::move(completed));
}

QCoro::Task<QSet<qint64>> FeatureRequestRepository::queryVotedIds(QString userId, QList<qint64> featureIds) {
    QSet<qint64> voted;
    if (featureIds.isEmpty()) co_return voted;
    QList<QJsonValue> ids;
    for (qint64 id : featureIds) ids.append(id);
    PostgrestQuery query = backend_.from(kVotes);
    // Fetches only the id column of the matching votes. Asked about 3, 5 and 8 by a user who voted
    // for 3 and 8, the result is the set of 3 and 8.
    query.select(kFeatureId).eq(kUserId, userId).inFilter(kFeatureId, ids);
    const QJsonValue rows = co_await backend_.execute(std::move(query));
    // A reply that is not an array reads as no votes, since toArray then gives an empty one.
    for (const QJsonValue& row : rows.toArray()) voted.insert(row.toObject().value(kFeatureId).toInteger());
    co_return voted;
}

QCoro::Task<void> FeatureRequestRepository::castVote(qint64 featureId) {
    QJsonObject vote;
    vote.insert(kFeatureId, featureId);
    co_await backend_.table<UsersFeatureRequestTable>().insert(withSignedInOwner(vote));
}

QCoro::Task<void> FeatureRequestRepository::withdrawVote(QString userId, qint64 featureId) {
    UsersFeatureRequestTable::ApplyQuery vote = [userId, featureId](PostgrestQuery q) {
        // Both conditions are needed: the user id alone would match all of this user's votes, the
        // feature id alone the votes of other users too.
        return q.eq(QStringLiteral("user_id"), userId).eq(QStringLiteral("feature_id"), featureId);
    };
    co_await backend_.table<UsersFeatureRequestTable>().delete_(std::move(vote));
}

QCoro::Task<void> FeatureRequestRepository::sendOtherRequest(QString request) {
    QJsonObject suggestion;
    suggestion.insert(QStringLiteral("request"), request);
    co_await backend_.table<OtherFeatureRequestTable>().insert(withSignedInOwner(suggestion));
}
