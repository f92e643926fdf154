/*
 * Adds the create page's opening and its write to the shared challenge form.
 */
#include "app_pages/goals/challenges/create_challenge/create_challenge_widget_state.h"

#include "kivo/util/clock.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

CreateChallengeWidgetState::CreateChallengeWidgetState(QObject* parent)
    : ChallengeFormState(GoalFormPurpose::Create, parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateChallenge")}});
}

// Opens the picker on the date already picked, or else on tomorrow, the first one allowed.
QDateTime CreateChallengeWidgetState::pickerInitialDate() const {
    return selectedTargetDate().value_or(firstPickableDate());
}

QCoro::Task<bool> CreateChallengeWidgetState::write() {
    // The event comes after the awaited write, so a write that throws is not counted as a created
    // challenge; the exception passes to the caller.
    co_await RepositoryRegistry::instance().goals().createChallenge(goalColumns());
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), QStringLiteral("challenge"));
    properties.insert(QStringLiteral("method"), QStringLiteral("manual"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
    co_return true;
}
