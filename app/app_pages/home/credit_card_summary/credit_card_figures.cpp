/*
 * Derives a card's figures in order of need: the balance gives what is owed and available, the due
 * day gives the next date, and the flags combine the two.
 */
#include "app_pages/home/credit_card_summary/credit_card_figures.h"

#include "app_pages/home/credit_card_summary/credit_card_dates.h"

CreditCardFigures CreditCardFigures::of(const WalletViewWithMembersRow& card, const std::optional<QDateTime>& lastPayment,
                                        const QDateTime& today) {
    CreditCardFigures f;
    f.balance = card.initialBalance().value_or(0) + card.totalIncome().value_or(0) - card.totalExpense().value_or(0) +
                card.totalTransferIn().value_or(0) - card.totalTransferOut().value_or(0);
    f.owed = f.balance < 0 ? -f.balance : 0;
    f.limit = card.creditLimit().value_or(0);
    // A balance of -300 with a limit of 1000 leaves 700. A balance above 0 owes nothing and does
    // not raise the result above the limit.
    f.available = f.limit - f.owed;
    std::optional<int> dueDay;
    if (card.dueDate()) dueDay = int(*card.dueDate());
    f.nextDue = CreditCardDates::nextDue(dueDay, today);
    if (f.nextDue) f.daysUntilDue = CreditCardDates::daysUntil(*f.nextDue, today);
    f.paidOff = f.owed <= 0;
    // A due day always yields a next due date, so the check on dueDay also covers the access to
    // nextDue.
    f.paidThisCycle = !f.paidOff && dueDay && CreditCardDates::paidThisCycle(lastPayment, *f.nextDue, *dueDay);
    f.settled = f.paidOff || f.paidThisCycle;
    f.urgent = !f.settled && f.nextDue && f.daysUntilDue <= 3;
    return f;
}
