#pragma once

#include <QHash>
#include <QString>

// Rates per US dollar that the backend starts with (and the parser converts by).
inline const QHash<QString, double>& exchangeRatesPerUsd() {
    static const QHash<QString, double> rates{
        {"USD", 1.0},   {"EUR", 0.92},  {"GBP", 0.79},  {"JPY", 149.5}, {"SGD", 1.34}, {"MYR", 4.68},
        {"IDR", 15600}, {"THB", 35.6},  {"PHP", 56.2},  {"VND", 24500}, {"AUD", 1.52}, {"CAD", 1.36},
        {"INR", 83.1},  {"CNY", 7.19},  {"KRW", 1320},  {"HKD", 7.82},  {"CHF", 0.88}, {"NZD", 1.64}};
    return rates;
}
