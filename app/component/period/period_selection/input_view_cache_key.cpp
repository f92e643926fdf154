/*
 * Builds a text key from the user, the period and the wallets, so that equal selections give equal
 * keys. Only the date belonging to the chosen kind goes in, which means that changing the stored
 * day while a month is selected leaves the key as it was. The second function fills in the
 * arguments from the app state.
 */
#include "component/period/period_selection/input_view_cache_key.h"

#include <QStringList>
#include <algorithm>

#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"

namespace {

QString periodDateText(const std::optional<QDateTime>& date) {
    // An unset date and an invalid one give the same text, so both lead to the same key.
    return date && date->isValid() ? supaDateTimeText(*date) : QStringLiteral("none");
}

QString periodText(int kind, const std::optional<QDateTime>& day, const std::optional<QDateTime>& week,
                   const std::optional<QDateTime>& month, const std::optional<QDateTime>& year,
                   const std::optional<QDateTime>& startCustom, const std::optional<QDateTime>& endCustom) {
    switch (kind) {
    case 1: return periodDateText(day);
    case 2: return periodDateText(week);
    case 3: return periodDateText(month);
    case 4: return periodDateText(year);
    case 5: return QStringLiteral("all_time");
    // Both ends are written even when one is unset, as in "none_none", so a half-set range differs
    // from a complete one.
    case 6: return periodDateText(startCustom) + QLatin1Char('_') + periodDateText(endCustom);
    default: return QStringLiteral("none");
    }
}

}  // namespace

QString inputViewCacheUniqueKey(const QString& userId, int periodKind, const std::optional<QDateTime>& day,
                                const std::optional<QDateTime>& week, const std::optional<QDateTime>& month,
                                const std::optional<QDateTime>& year, const std::optional<QDateTime>& startCustom,
                                const std::optional<QDateTime>& endCustom, QList<qint64> walletIds) {
    // The list is passed by value, so sorting leaves the caller's order alone. Selections of 7, 3
    // and of 3, 7 both end in "3_7".
    std::sort(walletIds.begin(), walletIds.end());
    QStringList wallets;
    wallets.reserve(walletIds.size());
    for (qint64 id : walletIds) wallets.append(QString::number(id));
    // The kind's number keeps a day and a week that start on the same date apart. With no wallets
    // the last part is empty, so all time for user u gives "u_5_all_time_".
    return QStringList{userId, QString::number(periodKind),
                       periodText(periodKind, day, week, month, year, startCustom, endCustom), wallets.join(u'_')}
        .join(u'_');
}

QString inputViewCacheKeyOfSelection(const QString& userId) {
    const FFAppState& s = FFAppState::instance();
    return inputViewCacheUniqueKey(userId, s.homePageSelectedStats(), s.selectedDayState(), s.selectedWeekState(),
                                   s.selectedMonthState(), s.selectedYearState(), s.selectedStartCustom(),
                                   s.selectedEndCustom(), s.currentWalletIdList());
}
