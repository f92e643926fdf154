/*
 * Works out due dates and payment cycles on calendar dates: a moment is first reduced to its local
 * date, then held as a UTC midnight. The next due date and the one before it both come from dueIn,
 * so they share its clamping and its carry over the year's end.
 */
#include "app_pages/home/credit_card_summary/credit_card_dates.h"

#include <QTimeZone>
#include <algorithm>

namespace CreditCardDates {

namespace {

QDateTime utcMidnight(const QDate& date) { return QDateTime(date, QTime(0, 0), QTimeZone::utc()); }

}  // namespace

QDateTime today(const QDateTime& now) { return utcMidnight(now.toLocalTime().date()); }

QDateTime dueIn(int year, int month, int dueDay) {
    if (month > 12) {
        year += (month - 1) / 12;
        month = (month - 1) % 12 + 1;
    } else if (month < 1) {
        // For month 0, back is 12 / 12 = 1, which gives December of the year before; for month -12
        // it is 24 / 12 = 2, December two years back.
        const int back = (12 - month) / 12;
        year -= back;
        month += 12 * back;
    }
    const int lastDay = QDate(year, month, 1).daysInMonth();
    return utcMidnight(QDate(year, month, std::clamp(dueDay, 1, lastDay)));
}

std::optional<QDateTime> nextDue(std::optional<int> dueDay, const QDateTime& today) {
    if (!dueDay) return std::nullopt;
    const QDate d = today.date();
    const QDateTime candidate = dueIn(d.year(), d.month(), *dueDay);
    // A due date of today is kept. In December this asks for month 13, which dueIn turns into
    // January.
    if (candidate < today) return dueIn(d.year(), d.month() + 1, *dueDay);
    return candidate;
}

int daysUntil(const QDateTime& due, const QDateTime& today) { return int(today.daysTo(due)); }

bool paidThisCycle(const std::optional<QDateTime>& lastPayment, const QDateTime& nextDue, int dueDay) {
    if (!lastPayment) return false;
    const QDateTime paid = utcMidnight(lastPayment->toLocalTime().date());
    const QDate next = nextDue.date();
    const QDateTime previous = dueIn(next.year(), next.month() - 1, dueDay);
    // With due day 15 and the next due date on 15 June, a payment on 15 May belongs to the cycle
    // before, and one from 16 May to 15 June to this one.
    return paid > previous && paid <= nextDue;
}

}  // namespace CreditCardDates
