/*
 * Writes numbers as text and does small sums for wallets and lists.
 */
#include "kivo/custom_functions/number_helpers.h"

#include <cmath>

#include "kivo/nav/param_text_forms.h"

QString cleanSupabaseNumber(std::optional<double> value) {
    if (!value) return {};
    // Catches minus zero as well, which would otherwise come out as "-0".
    if (*value == 0) return QStringLiteral("0");
    if (std::isfinite(*value) && *value == std::trunc(*value)) return QString::number(*value, 'f', 0);
    return doubleToParamText(*value);
}

QString decimalNumberText(double value) {
    const QString clean = cleanSupabaseNumber(value);
    // Exponent text is left alone, as ".0" after an exponent would not be a number.
    return clean.contains(u'.') || clean.contains(u'e') ? clean : clean + QStringLiteral(".0");
}

double calculateAvailableCredit(double creditLimit, double initialBalance, double totalExpense, double totalIncome,
                                double transfersIn, double transfersOut) {
    const double balance = initialBalance + totalIncome - totalExpense + transfersIn - transfersOut;
    // Only a negative balance uses credit: with limit 1000, balance -300 leaves 700, while balance
    // 200 leaves 1000, not 1200.
    const double usedCredit = balance < 0 ? -balance : 0;
    return creditLimit - usedCredit;
}

double sumList(const std::optional<QList<double>>& values) {
    double sum = 0;
    if (values) {
        for (const double v : *values) sum += v;
    }
    return sum;
}
