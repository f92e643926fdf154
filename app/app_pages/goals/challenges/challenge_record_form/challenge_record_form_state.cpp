#include "app_pages/goals/challenges/challenge_record_form/challenge_record_form_state.h"

#include "kivo/nav/app_router.h"
#include "kivo/nav/navigator_key.h"

ChallengeRecordFormState::ChallengeRecordFormState(QObject* parent) : GoalRecordFormState(parent) {}

qint64 ChallengeRecordFormState::goalId() const { return goal().value(QStringLiteral("savings_id")).toLongLong(); }

QString ChallengeRecordFormState::challengeId() const { return goal().value(QStringLiteral("challenge_id")).toString(); }

QCoro::Task<void> ChallengeRecordFormState::goToDetail(QDateTime) {
    if (AppRouter* router = appNavigatorKey().currentRouter()) router->safePop();
    co_return;
}
