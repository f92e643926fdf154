#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts written in code for the home page's cards (credit cards, budgets) and the
// switches page, each in the ten languages. Amounts, dates and counts come in as text.
class HomeCardsStrings {
public:
    // Credit-card summary.
    // "Paid off"
    static QString paidOff(const FFLocalizations& l = FFLocalizations::of());
    // "You owe $250"
    static QString owed(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    // "$750 still available"
    static QString available(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    // "Paid May 16"
    static QString paidOn(const QString& date, const FFLocalizations& l = FFLocalizations::of());
    // "Due today", "Due tomorrow", "Due in 5 days"
    static QString dueToday(const FFLocalizations& l = FFLocalizations::of());
    static QString dueTomorrow(const FFLocalizations& l = FFLocalizations::of());
    static QString dueIn(int days, const FFLocalizations& l = FFLocalizations::of());
    // "Pay"
    static QString pay(const FFLocalizations& l = FFLocalizations::of());
    // "Credit card payment" (the item of the transfer into the card)
    static QString creditCardPayment(const FFLocalizations& l = FFLocalizations::of());
    // "Payment recorded"
    static QString paymentRecorded(const FFLocalizations& l = FFLocalizations::of());

    // Budget card.
    // "Budgets"
    static QString budgetsTitle(const FFLocalizations& l = FFLocalizations::of());
    // "See all", or "See all 5" with more than three budgets
    static QString seeAll(const FFLocalizations& l = FFLocalizations::of());
    static QString seeAllCount(int count, const FFLocalizations& l = FFLocalizations::of());
    // "$20 over", "$30 left"
    static QString over(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    static QString left(const QString& amount, const FFLocalizations& l = FFLocalizations::of());
    // "$270 of $300"
    static QString spentOf(const QString& spent, const QString& total, const FFLocalizations& l = FFLocalizations::of());
    // "1 day left", "12 days left"; "Resets tomorrow" on the period's last day
    static QString daysLeft(int days, const FFLocalizations& l = FFLocalizations::of());
    static QString resetsTomorrow(const FFLocalizations& l = FFLocalizations::of());

    // Switches page: "Show budgets", "Display budget progress on home page"
    static QString showBudgets(const FFLocalizations& l = FFLocalizations::of());
    static QString showBudgetsSubtitle(const FFLocalizations& l = FFLocalizations::of());
};
