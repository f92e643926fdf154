/*
 * Runs the challenge side of GoalRepository against the backend: filtered reads of members and
 * records, two server functions for the invitation and for joining, and the writes. A write that
 * succeeds is announced through registry_.changes() under one shared name, after the backend has
 * answered. Creating a challenge takes three inserts in a row, and a failure in the later two
 * starts an undo built on the ordinary delete. Deleting and leaving end alike: the backend rows go
 * first, then the local copies of the transactions that name the challenge, then the announcement.
 */
#include "repositories/goal_repository.h"

#include <QJsonArray>
#include <exception>

#include "auth/supabase_auth/signed_in_user.h"
#include "backend/supabase/database/tables/challenge.h"
#include "backend/supabase/database/tables/challenge_members.h"
#include "kivo/util/log.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/row_owner.h"

// The challenges of GoalRepository: their members and records, the invitation, and
// their writes.

namespace {

const QString kChallenges = QStringLiteral("challenge");

// Wraps each id as a JSON value, the element type of the lists handed to inFilter. Order and
// duplicates stay as given.
QList<QJsonValue> jsonValues(const QStringList& texts) {
    QList<QJsonValue> values;
    for (const QString& text : texts) values.append(text);
    return values;
}

}  // namespace

// Fetches the membership rows themselves and counts them here, so the cost grows with the number
// of members.
QCoro::Task<int> GoalRepository::queryChallengeMemberCount(QString challengeId) {
    ChallengeMembersTable::ApplyQuery filter = [challengeId](PostgrestQuery q) {
        return q.eq(QStringLiteral("challenge_id"), challengeId);
    };
    const QList<ChallengeMembersRow> members = co_await backend_.table<ChallengeMembersTable>().queryRows(std::move(filter));
    co_return static_cast<int>(members.size());
}

QCoro::Task<QList<ChallengeMembersSavingsViewRow>> GoalRepository::queryChallengeMembers(QString challengeId) {
    ChallengeMembersSavingsViewTable::ApplyQuery filter = [challengeId](PostgrestQuery q) {
        return q.eq(QStringLiteral("challenge_id"), challengeId).order(QStringLiteral("total_amount"), false, false);
    };
    co_return co_await backend_.table<ChallengeMembersSavingsViewTable>().queryRows(std::move(filter));
}

// Records of one savings goal, sorted by date first; created_at decides between records of the
// same date.
QCoro::Task<QList<InputChallengeViewRow>> GoalRepository::queryChallengeRecords(qint64 savingsId) {
    InputChallengeViewTable::ApplyQuery filter = [savingsId](PostgrestQuery q) {
        return q.eq(QStringLiteral("savings_id"), savingsId)
            .order(QStringLiteral("date"), false, false)
            .order(QStringLiteral("created_at"), false, false);
    };
    co_return co_await backend_.table<InputChallengeViewTable>().queryRows(std::move(filter));
}

QCoro::Task<std::optional<GoalRepository::Invitation>> GoalRepository::queryChallengeInvitation(QString challengeId) {
    QJsonObject params;
    params.insert(QStringLiteral("p_challenge_id"), challengeId);
    const QJsonObject reply = (co_await backend_.rpc(QStringLiteral("challenge_invitation"), params)).toObject();
    // A reply that is not an object turns into an empty one in toObject, so a null reply and a
    // reply without a challenge id both end here as "no invitation".
    if (reply.value(QStringLiteral("challenge_id")).toString().isEmpty()) co_return std::nullopt;
    Invitation found;
    found.challengeId = reply.value(QStringLiteral("challenge_id")).toString();
    found.title = reply.value(QStringLiteral("challenge_title")).toString();
    found.inviterName = reply.value(QStringLiteral("inviter_name")).toString();
    found.alreadyMember = reply.value(QStringLiteral("already_member")).toBool();
    co_return found;
}

// Stores the challenge, then a savings row, then the membership that ties the two ids together.
// The order is forced: the membership needs both ids, and each is known only from the reply to its
// own insert.
QCoro::Task<QString> GoalRepository::createChallenge(QJsonObject columns) {
    // Set here for every caller; a type already in the columns is overwritten.
    columns.insert(QStringLiteral("type"), QStringLiteral("savings"));
    // Stands outside the try block: without a returned challenge id there is nothing the undo
    // could name, so a failure here goes straight to the caller.
    const ChallengeRow challenge = co_await backend_.table<ChallengeTable>().insert(withSignedInOwner(columns));
    const QString challengeId = challenge.id();
    // Zero means that no savings insert has answered yet; undoCreateChallenge reads it that way
    // and skips its second delete.
    qint64 savingsId = 0;
    std::exception_ptr failure;
    try {
        QJsonObject savings;
        savings.insert(QStringLiteral("type"), QStringLiteral("challenge"));
        savingsId = (co_await backend_.table<SavingsTable>().insert(withSignedInOwner(savings))).id();
        QJsonObject member;
        member.insert(QStringLiteral("challenge_id"), challengeId);
        member.insert(QStringLiteral("savings_id"), savingsId);
        co_await backend_.table<ChallengeMembersTable>().insert(withSignedInOwner(member));
    } catch (...) {
        // C++ allows no co_await inside a catch handler, so the exception is kept and the undo
        // runs after the block.
        failure = std::current_exception();
    }
    if (failure) {
        co_await undoCreateChallenge(challengeId, savingsId);
        // The caller gets the error that stopped the create, not one from the undo, which logs its
        // own std::exception.
        std::rethrow_exception(failure);
    }
    registry_.changes().wrote(kChallenges);
    co_return challengeId;
}

// Takes back what createChallenge stored. If the membership insert failed with savings row 12
// stored, the challenge is deleted first and then savings row 12; if the savings insert itself
// failed, savingsId is 0 and only the challenge is deleted.
QCoro::Task<void> GoalRepository::undoCreateChallenge(QString challengeId, qint64 savingsId) {
    // The challenge's delete takes a membership that was written though its reply was
    // lost, and that membership's savings row; the savings row goes by itself otherwise.
    try {
        QStringList written;
        written << challengeId;
        co_await deleteChallenges(written);
        if (savingsId != 0) {
            SavingsTable::ApplyQuery match = [savingsId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), savingsId); };
            co_await backend_.table<SavingsTable>().delete_(std::move(match));
        }
    } catch (const std::exception& e) {
        // Logged and not thrown on, since createChallenge still has the first failure to report.
        logLine(QStringLiteral("[challenge]"), QStringLiteral("undoing a failed create left rows behind: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<void> GoalRepository::updateChallenge(QString challengeId, QJsonObject columns) {
    ChallengeTable::ApplyQuery match = [challengeId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), challengeId); };
    co_await backend_.table<ChallengeTable>().update(columns, std::move(match));
    registry_.changes().wrote(kChallenges);
}

// Deletes on the backend first: if that throws, the local copies stay and nothing is announced.
// The announcement comes last, so whoever reads again because of it finds the local copies already
// gone.
QCoro::Task<void> GoalRepository::deleteChallenges(QStringList challengeIds) {
    if (challengeIds.isEmpty()) co_return;
    const QList<QJsonValue> ids = jsonValues(challengeIds);
    ChallengeTable::ApplyQuery match = [ids](PostgrestQuery q) { return q.inFilter(QStringLiteral("id"), ids); };
    co_await backend_.table<ChallengeTable>().delete_(std::move(match));
    co_await forgetLocalTransactionsOfChallenges(challengeIds);
    registry_.changes().wrote(kChallenges);
}

// Removes only the signed-in user's own memberships of these challenges; the challenges and the
// other members' rows are not addressed. The local transactions are dropped as they are after a
// delete.
QCoro::Task<void> GoalRepository::leaveChallenges(QStringList challengeIds) {
    if (challengeIds.isEmpty()) co_return;
    const QList<QJsonValue> ids = jsonValues(challengeIds);
    const QString userId = signedInUserId();
    ChallengeMembersTable::ApplyQuery match = [ids, userId](PostgrestQuery q) {
        return q.inFilter(QStringLiteral("challenge_id"), ids).eq(QStringLiteral("user_id"), userId);
    };
    co_await backend_.table<ChallengeMembersTable>().delete_(std::move(match));
    co_await forgetLocalTransactionsOfChallenges(challengeIds);
    registry_.changes().wrote(kChallenges);
}

// Builds one match for all the challenges, a column with a list of ids: for "a" and "b" it is
// challenge_id with ["a", "b"], meaning either of them.
QCoro::Task<void> GoalRepository::forgetLocalTransactionsOfChallenges(QStringList challengeIds) {
    // The backend took the transactions along; the local copy of input lets them go.
    QJsonArray ids;
    for (const QString& id : challengeIds) ids.append(id);
    QJsonObject match;
    match.insert(QStringLiteral("challenge_id"), ids);
    co_await registry_.input().forgetLocalCopiesWhere(std::move(match));
}

QCoro::Task<GoalRepository::Joined> GoalRepository::joinChallenge(QString challengeId) {
    QJsonObject params;
    params.insert(QStringLiteral("p_challenge_id"), challengeId);
    const QJsonValue reply = co_await backend_.rpc(QStringLiteral("join_challenge"), params);
    QJsonObject row = reply.toObject();
    Joined joined;
    // Taken out of the reply before the row is built from it, because the flag is no column of the
    // member row.
    joined.alreadyMember = row.take(QStringLiteral("already_member")).toBool();
    joined.row = ChallengeMembersSavingsViewRow(row);
    // Joining again changes nothing, so only a new membership is announced.
    if (!joined.alreadyMember) registry_.changes().wrote(kChallenges);
    co_return joined;
}
