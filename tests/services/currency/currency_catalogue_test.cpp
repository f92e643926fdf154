/*
 * Checks how the full currency list is made: platformCurrencyCatalogue gives the base, and
 * withMissingCurrencies adds extras, each behind an anchor currency, and replaces outdated codes
 * with their successors. allCurrencies is checked as the finished list, and a small hand-made base
 * then shows the merge rules that the real one does not reach. canonicalCurrencyCode applies the
 * same replacements to a single stored code.
 */
#include "services/currency/extra_currencies.h"
#include "services/currency/platform_currency_catalogue.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

QStringList codesOf(const CurrencyList& list) {
    QStringList codes;
    for (const CurrencyEntry& entry : list) codes.append(entry.code);
    return codes;
}

// The symbol falls back to the code, so a symbol given explicitly marks an entry as the base's own
// and shows whether the merge kept it.
CurrencyEntry entry(const QString& code, const QString& symbol = {}) {
    CurrencyEntry e;
    e.code = code;
    e.symbol = symbol.isEmpty() ? code : symbol;
    return e;
}

// Returns a pointer into the given list, so the list must outlive it. A missing code gives null,
// and the callers dereference without checking, so they may ask just for codes known to be
// present.
const CurrencyEntry* find(const CurrencyList& list, const QString& code) {
    for (const CurrencyEntry& e : list) {
        if (e.code == code) return &e;
    }
    return nullptr;
}

}  // namespace

TEST(CurrencyCatalogue, FullListHoldsEveryCurrencyInItsPlace) {
    const CurrencyList platform = platformCurrencyCatalogue();
    ASSERT_EQ(platform.size(), 121);
    const CurrencyList all = allCurrencies();
    const QString expected =
        "USD EUR JPY GBP AUD CAD CHF CNY HKD NZD SEK KRW SGD NOK MXN INR RUB ZAR TRY BRL TWD DKK PLN THB IDR HUF "
        "CZK ILS CLP PHP AED COP SAR MYR RON AFN ALL DZD AOA ARS AMD AWG AZN BSD BHD BDT BBD BYN BZD BMD BTN BOB "
        "BAM BWP BND BGN BIF KHR CVE KYD XAF XOF KMF CDF CRC CUP ANG DJF DOP XCD EGP SVC ERN SZL ETB FKP FJD XPF "
        "GMD GEL GHS GIP GTQ GNF GYD HTG HNL ISK IRR IQD JMD JOD KZT KES KPW KWD KGS LAK LBP LSL LRD LYD MOP MKD "
        "MGA MWK MVR MRU MUR MDL MNT MAD MZN MMK NAD NPR NIO NGN OMR PKR PAB PGK PYG PEN QAR RWF SHP WST STN RSD "
        "SCR SLE SBD SOS SSP LKR SDG SRD SYP TJS TZS TOP TTD TND TMT UGX UAH UYU UZS VUV VES VND YER ZMW ZWG";
    // Comparing one joined text checks the order as well as the contents; an extra inserted behind
    // the wrong anchor fails here.
    EXPECT_EQ(codesOf(all).join(' '), expected);

    // What the pages read: names, symbols and the two unusual flags.
    EXPECT_EQ(find(all, "GBP")->name, "British Pound");
    EXPECT_EQ(find(all, "GBP")->symbol, "£");
    EXPECT_EQ(find(all, "EUR")->symbol, "€");
    EXPECT_EQ(find(all, "USD")->flag, "USD");
    EXPECT_TRUE(find(all, "XAF")->flag.isEmpty());
    // The flag field has three forms that pages must handle: a code such as USD, an image file
    // name as here, or nothing as for XAF.
    EXPECT_EQ(find(all, "XOF")->flag, "xof.png");
    const CurrencyEntry* xpf = find(all, "XPF");
    EXPECT_EQ(xpf->flag, "PF");
    EXPECT_EQ(xpf->decimalDigits, 0);
    EXPECT_FALSE(xpf->symbolOnLeft);
    EXPECT_EQ(find(all, "VES")->name, "Venezuelan Bolívar");
    for (const CurrencyEntry& e : all) EXPECT_FALSE(e.symbol.isEmpty()) << e.code.toStdString();

    EXPECT_EQ(allCurrencies(), all) << "built anew, equal each time";
}

TEST(CurrencyCatalogue, MergingIntoOtherBaseLists) {
    // A base that holds an extra keeps its own entry and gets no second one; without
    // VEF or ZWL no successor enters; extras whose anchor is missing go to the end in
    // table order, and may anchor on an extra placed before them.
    const CurrencyList base{entry("USD"), entry("AWG", "own"), entry("EGP"), entry("VEF")};
    const CurrencyList merged = withMissingCurrencies(base);
    const QStringList codes = codesOf(merged);
    // SVC, ERN and SZL are placed behind EGP, and VES takes over the slot of VEF, so it stays
    // after them.
    EXPECT_EQ(codes.mid(0, 7).join(' '), "USD AWG EGP SVC ERN SZL VES");
    EXPECT_EQ(codes.count("AWG"), 1);
    EXPECT_EQ(find(merged, "AWG")->symbol, "own");
    EXPECT_FALSE(codes.contains("VEF"));
    EXPECT_FALSE(codes.contains("ZWG")) << "ZWG only replaces ZWL";
    EXPECT_EQ(codes.mid(7, 3).join(' '), "BSD CVE KMF") << "anchors AZN, KHR, XOF are missing";
    // ANG is not in the base either. It was appended first, and DJF then found it as its anchor,
    // which works because extras are handled one after another on the growing list.
    EXPECT_EQ(codes.indexOf("DJF"), codes.indexOf("ANG") + 1);
    EXPECT_EQ(base.size(), 4) << "the given list is not changed";
}

TEST(CurrencyCatalogue, CanonicalCodes) {
    // Codes are matched in any case and returned in upper case. An unknown code passes through,
    // and an empty one stays empty.
    const std::vector<std::pair<QString, QString>> cases{
        {"vef", "VES"}, {"ZWL", "ZWG"}, {"eur", "EUR"}, {"XYZ", "XYZ"}, {"", ""}};
    for (const auto& [stored, canonical] : cases) EXPECT_EQ(canonicalCurrencyCode(stored), canonical) << stored.toStdString();
}
