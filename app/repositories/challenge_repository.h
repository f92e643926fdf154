#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/challenge_members_savings_view.h"
#include "backend/supabase/database/tables/input_challenge_view.h"
#include "repositories/backend_source.h"

class RepositoryRegistry;

// Savings challenges, which live only on the backend: the signed-in user's rows of
// challenge_members_savings_view, creating, changing, deleting, leaving and joining.
// Every call is one or more requests and throws on failure.
class ChallengeRepository {
public:
    explicit ChallengeRepository(RepositoryRegistry& registry);

    // The user's row of each challenge they are in, the one joined last first.
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryChallengesOf(QString userId);
    // How many members the challenge has now.
    QCoro::Task<int> memberCount(QString challengeId);
    // Every member's row of the challenge, the most saved first (no total last).
    QCoro::Task<QList<ChallengeMembersSavingsViewRow>> queryMembers(QString challengeId);
    // The records of one member's savings row of a challenge, newest day first, then
    // newest written first.
    QCoro::Task<QList<InputChallengeViewRow>> queryRecords(qint64 savingsId);

    // What an invitation link shows before joining: the challenge's title and its
    // creator's name, and whether the signed-in user is already in. None for an id
    // that names no challenge.
    struct Invitation {
        QString challengeId;
        QString title;
        QString inviterName;
        bool alreadyMember = false;
    };
    QCoro::Task<std::optional<Invitation>> invitation(QString challengeId);

    // A new challenge of the signed-in user with its columns (title, achieve_amount,
    // achieve_date, currency_code, currency_symbol): the challenge, the user's savings
    // row of the type "challenge" and their membership. Whole or nothing: when a later
    // write fails, the rows written are deleted again before the error goes on.
    // Gives the new challenge's id.
    QCoro::Task<QString> create(QJsonObject columns);
    // Writes the columns into the challenge's row (its creator only, the backend says).
    QCoro::Task<void> update(QString challengeId, QJsonObject columns);
    // Deletes the challenges: the backend takes their members, those members' savings
    // rows and every transaction of them along. No request for no ids.
    QCoro::Task<void> deleteChallenges(QStringList challengeIds);
    // Ends the signed-in user's membership of the challenges, with their transactions
    // and savings row of each. No request for no ids.
    QCoro::Task<void> leaveChallenges(QStringList challengeIds);

    struct Joined {
        ChallengeMembersSavingsViewRow row;
        bool alreadyMember = false;
    };
    // Makes the signed-in user a member of the challenge (once; joining again changes nothing).
    QCoro::Task<Joined> join(QString challengeId);

private:
    QCoro::Task<void> undoCreate(QString challengeId, qint64 savingsId);
    QCoro::Task<void> forgetLocalTransactionsOf(QStringList challengeIds);

    RepositoryRegistry& registry_;
    BackendSource backend_;
};
