/*
 * Copies the home page's selection out of the app state and turns the chosen period into a name
 * and a date range. Once current() has filled a view, the other methods read only its fields and,
 * for the default month, the clock. A caller can therefore keep a view across a suspended read
 * without it changing underneath.
 */
#include "services/widget_data_sync/widget_home_view.h"

#include "app_state.h"
#include "kivo/custom_functions/period_functions.h"
#include "kivo/util/clock.h"

WidgetHomeView WidgetHomeView::current() {
    const FFAppState& app = FFAppState::instance();
    WidgetHomeView view;
    view.period = app.homePageSelectedStats();
    view.day = app.selectedDayState();
    view.week = app.selectedWeekState();
    view.month = app.selectedMonthState();
    view.year = app.selectedYearState();
    view.customStart = app.selectedStartCustom();
    view.customEnd = app.selectedEndCustom();
    view.walletIds = app.currentWalletIdList();
    view.walletNames = app.currentWalletNameList();
    view.currentWalletId = app.currentWalletId();
    view.currentWalletName = app.currentWallet().name();
    view.currentWalletCode = app.currentWallet().currency().code();
    view.shownCurrency = app.currency();
    view.walletsCombined = app.walletsViewedTogether();
    return view;
}

QString WidgetHomeView::periodText() const {
    switch (period) {
    case 1: return QStringLiteral("day");
    case 2: return QStringLiteral("week");
    case 4: return QStringLiteral("year");
    case 5: return QStringLiteral("all_time");
    case 6: return QStringLiteral("custom");
    default: return QStringLiteral("month");
    }
}

std::pair<QDateTime, QDateTime> WidgetHomeView::_periodRange() const {
    const QDate today = Clock::instance().today();
    // Without a chosen month this is midnight on the first of the current month. The range is
    // worked out up front because a day or custom period whose dates are not set falls back to it.
    const QDateTime monthStart = month.value_or(QDateTime(QDate(today.year(), today.month(), 1), QTime(0, 0)));
    const std::pair<QDateTime, QDateTime> monthRange{monthStart, selectedMonthEnd(monthStart)};
    switch (period) {
    case 1:
        if (!day) return monthRange;
        return {*day, *day};
    case 2: return {week, selectedDayNext1Week(week)};
    case 4: return {year, selectedYearEnd(year)};
    // All time is a fixed window, not one derived from the entries.
    case 5: return {QDateTime(QDate(2020, 1, 1), QTime(0, 0)), QDateTime(QDate(2030, 1, 1), QTime(0, 0))};
    case 6:
        if (!customStart || !customEnd) return monthRange;
        return {*customStart, *customEnd};
    default: return monthRange;
    }
}
