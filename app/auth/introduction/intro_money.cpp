/*
 * Holds the sample amounts as ready-made strings, one set per currency, and picks a set by
 * language code. The sets are built on the first call and then shared, so callers get a reference
 * that stays valid for the life of the process. Nothing is calculated here: a changed amount needs
 * its total changed by hand.
 */
#include "intro_money.h"

#include <QHash>

namespace {

// The arguments fill the struct by position, so their order must follow the fields of IntroMoney.
// All have the same type, and the compiler would not notice two swapped amounts.
IntroMoney set(const char16_t* chat, const char16_t* recorded, const char16_t* rent, const char16_t* utilities,
               const char16_t* diningOut, const char16_t* groceries, const char16_t* monthTotal,
               const char16_t* receiptTotal, const char16_t* tissues, const char16_t* milk) {
    const auto t = [](const char16_t* s) { return QString::fromUtf16(s); };
    return {t(chat), t(recorded), t(rent), t(utilities), t(diningOut), t(groceries), t(monthTotal), t(receiptTotal),
            t(tissues), t(milk)};
}

}  // namespace

const IntroMoney& IntroMoney::of(const QString& languageCode) {
    // The sums to keep, shown on this set: 1,600 + 127 + 500 + 100 = 2,327 and 13.60 + 5.00 =
    // 18.60.
    static const IntroMoney dollars = set(u"50", u"$50", u"$1,600", u"$127", u"$500", u"$100", u"$2,327", u"$18.60",
                                          u"$13.60", u"$5.00");
    static const IntroMoney yuan = set(u"180", u"¥180", u"¥5,000", u"¥450", u"¥1,800", u"¥400", u"¥7,650", u"¥66",
                                       u"¥48", u"¥18");
    static const IntroMoney euros = set(u"30", u"30 €", u"950 €", u"75 €", u"300 €", u"60 €", u"1.385 €", u"10,80 €",
                                        u"8,20 €", u"2,60 €");
    // Must come after yuan and euros, which are copied into it, each under two languages.
    static const QHash<QString, IntroMoney> byLanguage{
        {QStringLiteral("vi"), set(u"250k", u"250.000₫", u"8.000.000₫", u"650.000₫", u"2.500.000₫", u"600.000₫",
                                   u"11.750.000₫", u"93.000₫", u"68.000₫", u"25.000₫")},
        {QStringLiteral("ja"), set(u"3500", u"¥3,500", u"¥95,000", u"¥9,800", u"¥35,000", u"¥8,000", u"¥147,800",
                                   u"¥1,280", u"¥980", u"¥300")},
        {QStringLiteral("ko"), set(u"35000", u"₩35,000", u"₩900,000", u"₩90,000", u"₩350,000", u"₩80,000",
                                   u"₩1,420,000", u"₩12,800", u"₩9,800", u"₩3,000")},
        {QStringLiteral("zh_Hans"), yuan},
        {QStringLiteral("zh_Hant"), yuan},
        {QStringLiteral("hi"), set(u"800", u"₹800", u"₹25,000", u"₹2,200", u"₹8,000", u"₹2,000", u"₹37,200", u"₹310",
                                   u"₹230", u"₹80")},
        {QStringLiteral("id"), set(u"150rb", u"Rp150.000", u"Rp4.500.000", u"Rp400.000", u"Rp1.500.000", u"Rp350.000",
                                   u"Rp6.750.000", u"Rp57.000", u"Rp42.000", u"Rp15.000")},
        {QStringLiteral("es"), euros},
        {QStringLiteral("fr"), euros},
    };
    // The code must match a key exactly: "zh" alone finds nothing and gets dollars.
    const auto found = byLanguage.constFind(languageCode);
    return found == byLanguage.constEnd() ? dollars : *found;
}
