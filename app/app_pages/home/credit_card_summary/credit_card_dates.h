#pragma once

#include <QDateTime>
#include <optional>

// A credit card's due dates. Every date is the UTC midnight of a local calendar date,
// so that differences between them are whole days whatever the zone or a daylight
// saving change.
namespace CreditCardDates {

// The UTC midnight of the local calendar date of `now`.
QDateTime today(const QDateTime& now);
// The due day in that month (0 is December of the year before, 13 January of the year
// after), clamped to the month's last day.
QDateTime dueIn(int year, int month, int dueDay);
// Today or the next due date after it; none without a due day.
std::optional<QDateTime> nextDue(std::optional<int> dueDay, const QDateTime& today);
// Whole days from today to the due date.
int daysUntil(const QDateTime& due, const QDateTime& today);
// Whether the last payment (a moment) falls after the previous due date and no later
// than the next one.
bool paidThisCycle(const std::optional<QDateTime>& lastPayment, const QDateTime& nextDue, int dueDay);

}  // namespace CreditCardDates
