#include "app_pages/goals/challenges/challenge/challenge_card.h"

#include <QVariantList>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "app_pages/goals/challenges/challenge_strings.h"

namespace {

// The unnamed text replaces an empty name before the cut, so the initial comes from that text too.
QVariantList memberBadges(const QList<QString>& names) {
    QVariantList members;
    for (QString name : names) {
        if (name.isEmpty()) name = ChallengeStrings::unnamedMember();
        // Six characters or more are cut to five and an ellipsis: "abcdefg" becomes "abcde…",
        // while "abcde" stays whole.
        const QString shortName = name.size() > 5 ? name.left(5) + QStringLiteral("…") : name;
        members.append(QVariantMap{{QStringLiteral("initial"), name.left(1)}, {QStringLiteral("name"), shortName}});
    }
    return members;
}

}  // namespace

QVariantMap challengeCard(const ChallengeMembersSavingsViewRow& row, const QDateTime& now, const QString& userId) {
    const FFLocalizations l = FFLocalizations::of();
    const AmountFormatStruct& format = FFAppState::instance().amountFormat();
    const QString title = row.challengeTitle().value_or(QString());
    // A challenge without an end date never counts as ended.
    const std::optional<QDateTime> end = row.achieveDate();
    // At the end time itself the challenge is still running.
    const bool ended = end && now > *end;
    // The edit flag needs a non-empty user id, as an empty creator id would otherwise equal that
    // of a user who is not signed in.
    return {
        {QStringLiteral("challengeId"), row.challengeId().value_or(QString())},
        {QStringLiteral("title"), title.isEmpty() ? QStringLiteral("title") : title},
        {QStringLiteral("amountText"), formatAmount(row.achieveAmount().value_or(0), format.shortForm(),
                                                    row.currencySymbol().value_or(QString()), format.dotSeparator(),
                                                    format.currencyAfter())},
        {QStringLiteral("endDateText"), dateTimeFormat(QStringLiteral("yMMMd"), end, l.languageCode())},
        {QStringLiteral("ended"), ended},
        {QStringLiteral("timeText"), ended ? l.getText(QStringLiteral("81ff53bo")) : ChallengeStrings::daysLeftToEnd(dateMinusCurrent(end), l)},
        {QStringLiteral("members"), memberBadges(row.challengeMemberNames())},
        {QStringLiteral("canEdit"), !userId.isEmpty() && row.challengeUserId() == userId},
    };
}
