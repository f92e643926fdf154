/*
 * Supplies a fixed in-memory table of exchange rates, keyed by currency code, in which each figure
 * is the number of units that equal one US dollar.
 */
#include "functions/default_exchange_rates.h"

// The table is a function-local static: it is built on the first call, which C++ makes
// thread-safe, and the returned reference stays valid until the program ends. To convert between
// two currencies, divide by the first rate and multiply by the second: 92 EUR / 0.92 is 100 USD,
// and 100 * 149.5 is 14950 JPY. USD must stay at 1 for this to hold, and no rate may be 0. The old
// codes repeat their successors' figures, so a change to VES (36.3) or ZWG (13.6) has to be made
// twice to keep each pair equal.
const QHash<QString, double>& defaultExchangeRatesPerUsd() {
    // The legacy codes VEF and ZWL stay readable beside their successors, for wallets
    // kept under the old codes.
    static const QHash<QString, double> rates{
        {"USD", 1}, {"EUR", 0.92}, {"JPY", 149.5}, {"GBP", 0.79}, {"AUD", 1.52}, {"CAD", 1.36},
        {"CHF", 0.88}, {"CNY", 7.19}, {"HKD", 7.82}, {"NZD", 1.64}, {"SEK", 10.45}, {"KRW", 1320},
        {"SGD", 1.34}, {"NOK", 10.6}, {"MXN", 17.1}, {"INR", 83.1}, {"RUB", 91.5}, {"ZAR", 18.7},
        {"TRY", 32.2}, {"BRL", 4.97}, {"TWD", 31.5}, {"DKK", 6.87}, {"PLN", 3.98}, {"THB", 35.6},
        {"IDR", 15600}, {"HUF", 356}, {"CZK", 23.1}, {"ILS", 3.7}, {"CLP", 940}, {"PHP", 56.2},
        {"AED", 3.6725}, {"COP", 3900}, {"SAR", 3.75}, {"MYR", 4.68}, {"RON", 4.58}, {"AFN", 71},
        {"ALL", 93.5}, {"DZD", 134.5}, {"AOA", 830}, {"ARS", 870}, {"AMD", 395}, {"AWG", 1.79},
        {"AZN", 1.7}, {"BSD", 1}, {"BHD", 0.376}, {"BDT", 110}, {"BBD", 2}, {"BYN", 3.27},
        {"BZD", 2.02}, {"BMD", 1}, {"BTN", 83.1}, {"BOB", 6.91}, {"BAM", 1.8}, {"BWP", 13.6},
        {"BND", 1.34}, {"BGN", 1.8}, {"BIF", 2860}, {"KHR", 4080}, {"CVE", 101.5}, {"KYD", 0.833},
        {"XAF", 603.5}, {"XOF", 603.5}, {"KMF", 452.6}, {"CDF", 2780}, {"CRC", 512}, {"CUP", 24},
        {"ANG", 1.79}, {"DJF", 177.7}, {"DOP", 58.9}, {"XCD", 2.7}, {"EGP", 47.5}, {"SVC", 8.75},
        {"ERN", 15}, {"SZL", 18.7}, {"ETB", 57.2}, {"FKP", 0.79}, {"FJD", 2.25}, {"XPF", 109.8},
        {"GMD", 67.5}, {"GEL", 2.68}, {"GHS", 13.2}, {"GIP", 0.79}, {"GTQ", 7.8}, {"GNF", 8600},
        {"GYD", 209}, {"HTG", 132.5}, {"HNL", 24.7}, {"ISK", 138}, {"IRR", 42000}, {"IQD", 1310},
        {"JMD", 155}, {"JOD", 0.709}, {"KZT", 450}, {"KES", 131}, {"KPW", 900}, {"KWD", 0.307},
        {"KGS", 89.2}, {"LAK", 21000}, {"LBP", 89500}, {"LSL", 18.7}, {"LRD", 193}, {"LYD", 4.84},
        {"MOP", 8.06}, {"MKD", 56.7}, {"MGA", 4450}, {"MWK", 1735}, {"MVR", 15.4}, {"MRU", 39.8},
        {"MUR", 46}, {"MDL", 17.7}, {"MNT", 3390}, {"MAD", 10.05}, {"MZN", 63.9}, {"MMK", 2100},
        {"NAD", 18.7}, {"NPR", 133}, {"NIO", 36.8}, {"NGN", 1450}, {"OMR", 0.385}, {"PKR", 278},
        {"PAB", 1}, {"PGK", 3.78}, {"PYG", 7350}, {"PEN", 3.72}, {"QAR", 3.64}, {"RWF", 1300},
        {"SHP", 0.79}, {"WST", 2.72}, {"STN", 22.6}, {"RSD", 108}, {"SCR", 13.5}, {"SLE", 22.5},
        {"SBD", 8.45}, {"SOS", 571}, {"SSP", 1300}, {"LKR", 300}, {"SDG", 601}, {"SRD", 35.5},
        {"SYP", 13000}, {"TJS", 10.95}, {"TZS", 2570}, {"TOP", 2.36}, {"TTD", 6.78}, {"TND", 3.12},
        {"TMT", 3.5}, {"UGX", 3800}, {"UAH", 39.2}, {"UYU", 39}, {"UZS", 12650}, {"VUV", 119},
        {"VES", 36.3}, {"VND", 24500}, {"YER", 250}, {"ZMW", 26.5}, {"ZWG", 13.6}, {"VEF", 36.3},
        {"ZWL", 13.6},
    };
    // QHash keeps no order, so callers must not rely on the sequence above; value() for an absent
    // code gives 0, not an error.
    return rates;
}
