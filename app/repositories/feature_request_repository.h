#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/feature_request.h"
#include "repositories/backend_source.h"

class RepositoryRegistry;

// The catalogue of feature requests (table feature_request, which clients only read),
// the user's votes on them (users_feature_request, one row per user and request) and
// the user's own suggestions (other_feature_request). The backend counts the votes:
// casting or withdrawing one changes the request's number there, never here. Backend
// only; each call throws when its request fails.
class FeatureRequestRepository {
public:
    explicit FeatureRequestRepository(RepositoryRegistry& registry);

    // The open requests, by status and then most votes first (nulls last in both).
    QCoro::Task<QList<FeatureRequestRow>> queryOpenRequests();
    // The completed requests, in the backend's order.
    QCoro::Task<QList<FeatureRequestRow>> queryCompletedRequests();
    // Which of the requests the user has voted for (one request for all of them).
    QCoro::Task<QSet<qint64>> queryVotedIds(QString userId, QList<qint64> featureIds);
    // The signed-in user's vote for the request.
    QCoro::Task<void> castVote(qint64 featureId);
    // Takes the user's vote for the request back.
    QCoro::Task<void> withdrawVote(QString userId, qint64 featureId);
    // Stores the signed-in user's suggestion, its text as typed.
    QCoro::Task<void> sendOtherRequest(QString request);

private:
    BackendSource backend_;
};
