/*
 * Runs the page that edits a challenge. A row handed over by the route fills the form, and
 * `start()` then applies its currency, amount and date and counts the members in the background.
 * `memberCount_` is the shared switch: above 1, `titleOnly()` turns off the goal's validation and
 * its write. Saving writes the title first and the goal second, counting again in between, so a
 * lost race still keeps the new title.
 */
#include "app_pages/goals/challenges/edit_challenge/edit_challenge_widget_state.h"

#include <QJsonObject>
#include <QPointer>
#include <exception>

#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

EditChallengeWidgetState::EditChallengeWidgetState(QObject* parent)
    : ChallengeFormState(GoalFormPurpose::Edit, parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("EditChallenge")}});
}

void EditChallengeWidgetState::setChallenge(const QVariantMap& row) {
    row_ = ChallengeMembersSavingsViewRow(QJsonObject::fromVariantMap(row));
    // A first guess from the names in the row, so the page can lock before any query answers;
    // `countMembers()` replaces it.
    memberCount_ = int(row_.challengeMemberNames().size());
    showStoredGoal(row_.challengeTitle(), row_.achieveAmount());
    emit challengeChanged();
}

void EditChallengeWidgetState::setMemberCount(int count) {
    if (count == memberCount_) return;
    memberCount_ = count;
    emit challengeChanged();
}

void EditChallengeWidgetState::start() {
    startFromStored(row_.currencyCode(), row_.currencySymbol(), row_.achieveAmount());
    setSelectedTargetDate(row_.achieveDate());
    startTask(countMembers(), logTag());
}

QCoro::Task<void> EditChallengeWidgetState::countMembers() {
    const QString id = row_.challengeId().value_or(QString());
    if (id.isEmpty()) co_return;
    // The page may be closed while the query runs, so the member is reached only through this
    // guard after the wait.
    QPointer<EditChallengeWidgetState> self(this);
    try {
        const int count = co_await RepositoryRegistry::instance().goals().queryChallengeMemberCount(id);
        if (self) self->setMemberCount(count);
    } catch (const std::exception& e) {
        // The list's count stands; the save counts again.
        logLine(QStringLiteral("[ChallengeForm]"), QStringLiteral("member count failed: ") + QString::fromUtf8(e.what()));
    }
}

// With two members or more the goal is not written, so its checks must not block a change of
// title.
bool EditChallengeWidgetState::validateMore() { return titleOnly() || ChallengeFormState::validateMore(); }

QDateTime EditChallengeWidgetState::pickerInitialDate() const {
    return targetDate().value_or(firstPickableDate());
}

QCoro::Task<bool> EditChallengeWidgetState::write() {
    const QString id = row_.challengeId().value_or(QString());
    // Without an id nothing is written and the save counts as not done.
    if (id.isEmpty()) co_return false;
    QPointer<EditChallengeWidgetState> self(this);
    GoalRepository& challenges = RepositoryRegistry::instance().goals();
    QJsonObject title;
    title.insert(QStringLiteral("title"), titleText());
    co_await challenges.updateChallenge(id, title);
    // The title is stored by now, so a page that has gone still reports success.
    if (!self || titleOnly()) co_return true;
    const int members = co_await challenges.queryChallengeMemberCount(id);
    if (!self) co_return true;
    if (members > 1) {
        // Someone joined while the page was open: the title is written, the goal may
        // no longer change, and the page now says so.
        setMemberCount(members);
        co_return false;
    }
    // The backend refuses the goal once a second member is in, also one who joined
    // after the count: the page then locks as above.
    std::exception_ptr failure;
    // An exception is kept rather than handled in the catch block, because C++ forbids `co_await`
    // inside a handler and the count below needs one.
    try {
        co_await challenges.updateChallenge(id, goalColumns());
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure) co_return true;
    const int now = co_await challenges.queryChallengeMemberCount(id);
    if (!self) co_return false;
    // Still one member means the write failed for another reason, so the caller gets the original
    // exception. With 2 members now, the page locks and the save returns false instead.
    if (now <= 1) std::rethrow_exception(failure);
    setMemberCount(now);
    co_return false;
}
