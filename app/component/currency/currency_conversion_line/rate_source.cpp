/*
 * Maps a rate's source to a fixed identifier or to a label from CurrencyStrings. Neither switch
 * has a default, so a compiler that checks enum coverage can point out a source added later.
 */
#include "component/currency/currency_conversion_line/rate_source.h"

#include "l10n/currency_strings.h"

QString rateSourceText(RateSource source) {
    switch (source) {
    case RateSource::market: return QStringLiteral("RateSource.market");
    case RateSource::user: return QStringLiteral("RateSource.user");
    case RateSource::saved: return QStringLiteral("RateSource.saved");
    }
    return {};
}

QString rateSourceLabel(RateSource source) {
    switch (source) {
    case RateSource::market: return CurrencyStrings::marketRate();
    case RateSource::user: return CurrencyStrings::yourRate();
    case RateSource::saved: return CurrencyStrings::rateUsed();
    }
    return {};
}
