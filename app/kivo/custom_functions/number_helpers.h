#pragma once

#include <QList>
#include <QString>
#include <optional>

// A backend number as text: whole values without a fraction ("12"), others in their
// shortest exact form ("12.5"); absent gives the empty text.
QString cleanSupabaseNumber(std::optional<double> value);
// The same with at least one digit after the point: 150 gives "150.0", 12.5 "12.5".
QString decimalNumberText(double value);

// What a credit wallet can still spend: the limit less the part of it the balance
// (initial + income - expense + transfers in - transfers out) has used up.
double calculateAvailableCredit(double creditLimit, double initialBalance, double totalExpense, double totalIncome,
                                double transfersIn, double transfersOut);

// The items added in order; absent gives 0.
double sumList(const std::optional<QList<double>>& values);
