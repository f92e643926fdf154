/*
 * Builds the podium and the ranking as maps ready to show. Both rely on the order of the members
 * passed in and sort nothing: the position in the list is the place. Money goes through one helper
 * that reads the amount format at each call, so a rebuild picks up a changed setting.
 */
#include "app_pages/goals/challenges/challenge_detail/challenge_standings.h"

#include <QVariantMap>

#include "app_state.h"
#include "kivo/custom_functions/amount_text.h"
#include "kivo/custom_functions/format_number.h"
#include "kivo/custom_functions/skip_list_top3.h"
#include "kivo/internationalization/ff_localizations.h"

namespace {

QString text(const char* key) { return FFLocalizations::of().getText(QLatin1String(key)); }

QString money(double amount, const QString& symbol) {
    const AmountFormatStruct& f = FFAppState::instance().amountFormat();
    return formatAmount(amount, f.shortForm(), symbol, f.dotSeparator(), f.currencyAfter());
}

double totalOf(const ChallengeMembersSavingsViewRow& member) { return member.totalAmount().value_or(0); }

// A missing name and an empty one are treated alike.
QString nameOr(const ChallengeMembersSavingsViewRow& member, const QString& fallback) {
    const QString name = member.userName().value_or(QString());
    return name.isEmpty() ? fallback : name;
}

// The catalogue keys of one place's texts.
struct PlaceKeys {
    const char* number;
    // Null for first place, whose empty texts are computed from an amount of 0 instead of looked
    // up.
    const char* emptyTotal;
    const char* emptyProgress;
};

}  // namespace

// A total of 30 against a goal of 20 gives 1.5, shown as "150%". The check for 0 comes first to
// keep the division from yielding infinity or NaN.
QString challengeProgressText(double total, double goal) {
    if (goal == 0) return QStringLiteral("–");
    return formatNumber(total / goal, FormatType::percent);
}

QVariantList challengePodium(const QList<ChallengeMembersSavingsViewRow>& members, double goal, const QString& symbol) {
    // Indexed by the position in the members' list, not by the order of display: entry 0 is first
    // place.
    static const PlaceKeys keys[3] = {{"bg612c68", nullptr, nullptr},
                                      {"5xi6tjsy", "ua75s0cf", "5u1syqte"},
                                      {"f9guiupz", "hl4e90gx", "zulrk938"}};
    QVariantList places;
    // Positions count from 0, so this order puts the winner in the middle. With a single member
    // the result is an empty second place, that member, and an empty third.
    for (int place : {1, 0, 2}) {
        QVariantMap shown{{QStringLiteral("place"), text(keys[place].number)}};
        if (place < members.size()) {
            const ChallengeMembersSavingsViewRow& member = members.at(place);
            // Only first place falls back to "User1"; a nameless member in second or third shows
            // "-" but keeps the real total.
            shown.insert(QStringLiteral("name"), nameOr(member, place == 0 ? QStringLiteral("User1") : QStringLiteral("-")));
            shown.insert(QStringLiteral("totalText"), money(totalOf(member), symbol));
            shown.insert(QStringLiteral("progressText"), challengeProgressText(totalOf(member), goal));
            shown.insert(QStringLiteral("filled"), true);
        } else if (place == 0) {
            shown.insert(QStringLiteral("name"), QStringLiteral("User1"));
            shown.insert(QStringLiteral("totalText"), money(0, symbol));
            shown.insert(QStringLiteral("progressText"), challengeProgressText(0, goal));
            // The name and the zero amounts look like a member's, so this flag is what marks the
            // place as vacant.
            shown.insert(QStringLiteral("filled"), false);
        } else {
            shown.insert(QStringLiteral("name"), QStringLiteral("-"));
            shown.insert(QStringLiteral("totalText"), text(keys[place].emptyTotal));
            shown.insert(QStringLiteral("progressText"), text(keys[place].emptyProgress));
            shown.insert(QStringLiteral("filled"), false);
        }
        places.append(shown);
    }
    return places;
}

QVariantList challengeRanking(const QList<ChallengeMembersSavingsViewRow>& members, const QString& symbol) {
    QVariantList ranking;
    // The first three are on the podium, so five members give the ranks 4 and 5 here.
    int rank = 4;
    for (const ChallengeMembersSavingsViewRow& member : skipListTop3(members)) {
        ranking.append(QVariantMap{{QStringLiteral("rank"), rank++},
                                   {QStringLiteral("name"), nameOr(member, QStringLiteral("-"))},
                                   {QStringLiteral("totalText"), money(totalOf(member), symbol)}});
    }
    return ranking;
}
