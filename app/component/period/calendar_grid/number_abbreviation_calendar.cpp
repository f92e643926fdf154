#include "component/period/calendar_grid/number_abbreviation_calendar.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// The non-negative value with that many decimals, nearest to the exact stored double,
// an exact tie going up. printf rounds ties to even, so it writes the exact expansion
// (every double has a finite one) and the rounding is done here on its digits.
std::string fixedHalfUp(double value, int decimals) {
    const int size = std::snprintf(nullptr, 0, "%.1100f", value);
    std::string exact(std::size_t(size) + 1, '\0');
    std::snprintf(exact.data(), exact.size(), "%.1100f", value);
    exact.resize(std::size_t(size));
    const std::size_t point = exact.find('.');
    std::string kept = exact.substr(0, point) + exact.substr(point + 1, std::size_t(decimals));
    const bool up = exact[point + 1 + std::size_t(decimals)] >= '5';
    if (up) {
        int i = int(kept.size()) - 1;
        while (i >= 0 && kept[std::size_t(i)] == '9') kept[std::size_t(i--)] = '0';
        if (i < 0) kept.insert(kept.begin(), '1');
        else ++kept[std::size_t(i)];
    }
    if (decimals == 0) return kept;
    return kept.substr(0, kept.size() - std::size_t(decimals)) + '.' + kept.substr(kept.size() - std::size_t(decimals));
}

std::string groupedByThousands(std::string digits) {
    for (int i = int(digits.size()) - 3; i > 0; i -= 3) digits.insert(std::size_t(i), 1, ',');
    return digits;
}

}  // namespace

QString numberAbbreviationCalendar(double amount) {
    const QString sign = amount < 0 ? QStringLiteral("-") : QStringLiteral("+");
    const double a = std::fabs(amount);
    if (!std::isfinite(a)) return sign + QStringLiteral("0");
    std::string number;
    if (a < 1000) number = groupedByThousands(fixedHalfUp(a, 0));
    else if (a < 1000000) number = fixedHalfUp(a / 1000, 1) + 'K';
    else number = fixedHalfUp(a / 1000000, 1) + 'M';
    return sign + QString::fromStdString(number);
}
