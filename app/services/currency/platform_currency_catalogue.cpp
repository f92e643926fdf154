#include "services/currency/platform_currency_catalogue.h"

#include <unicode/ucurr.h>

#include <array>

namespace {

// The catalogue's order: the most used currencies first, then the rest by name.
constexpr std::array kCatalogueCodes = {
    "USD", "EUR", "JPY", "GBP", "AUD", "CAD", "CHF", "CNY", "HKD", "NZD", "SEK", "KRW", "SGD", "NOK",
    "MXN", "INR", "RUB", "ZAR", "TRY", "BRL", "TWD", "DKK", "PLN", "THB", "IDR", "HUF", "CZK", "ILS",
    "CLP", "PHP", "AED", "COP", "SAR", "MYR", "RON", "AFN", "ALL", "DZD", "AOA", "ARS", "AMD", "AZN",
    "BHD", "BDT", "BBD", "BYN", "BZD", "BMD", "BTN", "BOB", "BAM", "BWP", "BND", "BGN", "BIF", "KHR",
    "KYD", "XAF", "XOF", "CDF", "CRC", "CUP", "DOP", "EGP", "ETB", "GMD", "GEL", "GHS", "GTQ", "GYD",
    "HTG", "ISK", "IQD", "JMD", "JOD", "KZT", "KES", "KWD", "KGS", "LAK", "LBP", "LRD", "MKD", "MGA",
    "MWK", "MVR", "MUR", "MDL", "MNT", "MAD", "MZN", "MMK", "NAD", "NPR", "NIO", "NGN", "OMR", "PKR",
    "PGK", "PYG", "PEN", "QAR", "RWF", "RSD", "SCR", "SOS", "LKR", "SRD", "SYP", "TZS", "TOP", "TTD",
    "TND", "UGX", "UAH", "UYU", "VEF", "VND", "YER", "ZMW", "ZWL",
};

QString icuName(const UChar* isoCode, UCurrNameStyle style) {
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name = ucurr_getName(isoCode, "en", style, &isChoiceFormat, &length, &status);
    if (U_FAILURE(status) || !name) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name), length);
}

QString icuPluralName(const UChar* isoCode) {
    UErrorCode status = U_ZERO_ERROR;
    UBool isChoiceFormat = false;
    int32_t length = 0;
    const UChar* name = ucurr_getPluralName(isoCode, "en", &isChoiceFormat, "other", &length, &status);
    if (U_FAILURE(status) || !name) return {};
    return QString::fromUtf16(reinterpret_cast<const char16_t*>(name), length);
}

CurrencyEntry entryFor(const char* code) {
    const QString text = QString::fromLatin1(code);
    std::array<UChar, 4> isoCode{};
    for (int i = 0; i < 3; ++i) isoCode[size_t(i)] = UChar(code[i]);

    CurrencyEntry entry;
    entry.code = text;
    entry.name = icuName(isoCode.data(), UCURR_LONG_NAME);
    // The English symbol where it is more than the code itself ("A$", "£"); else the
    // local narrow sign ("zł", "₦"), which is still the code where there is none.
    entry.symbol = icuName(isoCode.data(), UCURR_SYMBOL_NAME);
    if (entry.symbol == text) entry.symbol = icuName(isoCode.data(), UCURR_NARROW_SYMBOL_NAME);
    if (entry.symbol.isEmpty()) entry.symbol = text;
    entry.flag = text;
    entry.numericCode = ucurr_getNumericCode(isoCode.data());
    UErrorCode status = U_ZERO_ERROR;
    const int digits = ucurr_getDefaultFractionDigits(isoCode.data(), &status);
    entry.decimalDigits = U_SUCCESS(status) ? digits : 2;
    entry.namePlural = icuPluralName(isoCode.data());
    if (entry.namePlural.isEmpty()) entry.namePlural = entry.name;
    return entry;
}

}  // namespace

CurrencyList platformCurrencyCatalogue() {
    CurrencyList list;
    list.reserve(qsizetype(kCatalogueCodes.size()));
    for (const char* code : kCatalogueCodes) list.append(entryFor(code));
    for (CurrencyEntry& entry : list) {
        // The two CFA francs share no single region: one has no flag, the other a picture.
        if (entry.code == u"XAF") entry.flag.clear();
        if (entry.code == u"XOF") entry.flag = QStringLiteral("xof.png");
    }
    return list;
}
