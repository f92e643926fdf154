/*
 * Works out the end date's side of the challenge form. validateMore sets dateError_ when the date
 * is missing, and the fieldsChanged handler clears it once there is one.
 */
#include "app_pages/goals/challenges/challenge_form/challenge_form_state.h"

#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/util/clock.h"
#include "app_pages/goals/challenges/challenge_strings.h"

ChallengeFormState::ChallengeFormState(GoalFormPurpose purpose, QObject* parent) : GoalFormState(GoalKindId::Challenge, purpose, parent) {
    // A picked end date answers the check at once.
    connect(this, &GoalFormState::fieldsChanged, this, [this] {
        // A change to another field while the date is still missing keeps the message.
        if (dateError_.isEmpty() || !hasEndDate()) return;
        dateError_.clear();
        emit errorsChanged();
    });
}

QString ChallengeFormState::daysLine() const {
    const std::optional<QDateTime> end = selectedTargetDate();
    if (!end) return {};
    const FFLocalizations l = FFLocalizations::of();
    // Number, date and sentence use one localization, so the language cannot differ within the
    // line.
    return ChallengeStrings::daysTo(dateMinusCurrent(end), dateTimeFormat(QStringLiteral("yMMMd"), end, l.languageCode()), l);
}

QDateTime ChallengeFormState::firstPickableDate() const {
    // Adds a calendar day, not 24 hours, so clock changes do not shift it.
    return localDayStart(Clock::instance().today().addDays(1));
}

bool ChallengeFormState::validateMore() {
    dateError_ = hasEndDate() ? QString() : ChallengeStrings::pickEndDate();
    return dateError_.isEmpty();
}
