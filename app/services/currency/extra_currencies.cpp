/*
 * Completes a currency list with a fixed table of extra currencies. withMissingCurrencies works in
 * two passes: it copies the base list while swapping legacy entries for their successors, then
 * inserts each extra still absent behind its anchor. The second pass relies on the order of the
 * table, because an extra can be the anchor of a later one. canonicalCurrencyCode uses the same
 * legacy map, so stored codes and list entries change together.
 */
#include "services/currency/extra_currencies.h"

#include "services/currency/platform_currency_catalogue.h"

#include <QHash>

namespace {

// A row of the table: the entry plus the place it wants. The chained calls below adjust the
// defaults set by extra(), and since each sets a different field their order does not matter.
struct ExtraCurrency {
    QString anchor;  // the entry it goes after
    CurrencyEntry entry;

    ExtraCurrency decimals(int digits) const { return with([digits](CurrencyEntry& e) { e.decimalDigits = digits; }); }
    ExtraCurrency flag(const char* flag) const {
        return with([flag](CurrencyEntry& e) { e.flag = QString::fromLatin1(flag); });
    }
    ExtraCurrency spaced() const { return with([](CurrencyEntry& e) { e.spaceBetweenAmountAndSymbol = true; }); }
    ExtraCurrency symbolAfter() const { return with([](CurrencyEntry& e) { e.symbolOnLeft = false; }); }

private:
    template <class Change>
    ExtraCurrency with(Change change) const {
        // The change goes to a copy that is returned by value, which lets calls be chained on a
        // temporary.
        ExtraCurrency copy = *this;
        change(copy.entry);
        return copy;
    }
};

// Two decimals, the code as its flag, the symbol before the amount without a space.
ExtraCurrency extra(const char* anchor, const char* code, const char* name, const char* symbol, int numericCode) {
    CurrencyEntry entry;
    entry.code = QString::fromLatin1(code);
    entry.name = QString::fromUtf8(name);
    entry.symbol = QString::fromUtf8(symbol);
    // Right when the first two letters name a region, as in "AWG"; rows such as "XCD" replace it
    // through flag(), there with "AG".
    entry.flag = entry.code;
    entry.numericCode = numericCode;
    entry.namePlural = entry.name + QLatin1Char('s');
    return {QString::fromLatin1(anchor), entry};
}

// Keep an extra that serves as an anchor above the rows that name it: ANG goes after CUP, then DJF
// after ANG. In the other order DJF would find no anchor and land at the end of the list.
const QList<ExtraCurrency>& extras() {
    static const QList<ExtraCurrency> list = [] {
        return QList<ExtraCurrency>{
            extra("AMD", "AWG", "Aruban Florin", "ƒ", 533),
            extra("AZN", "BSD", "Bahamian Dollar", "B$", 44),
            extra("KHR", "CVE", "Cape Verdean Escudo", "Esc", 132).spaced(),
            extra("XOF", "KMF", "Comorian Franc", "CF", 174).decimals(0),
            extra("CUP", "ANG", "Netherlands Antillean Guilder", "ƒ", 532).flag("CW"),
            extra("ANG", "DJF", "Djiboutian Franc", "Fdj", 262).decimals(0),
            extra("DOP", "XCD", "East Caribbean Dollar", "EC$", 951).flag("AG"),
            extra("EGP", "SVC", "Salvadoran Colón", "₡", 222),
            extra("SVC", "ERN", "Eritrean Nakfa", "Nfk", 232).spaced(),
            extra("ERN", "SZL", "Swazi Lilangeni", "E", 748),
            extra("ETB", "FKP", "Falkland Islands Pound", "£", 238),
            extra("FKP", "FJD", "Fijian Dollar", "FJ$", 242),
            extra("FJD", "XPF", "CFP Franc", "CFP", 953).flag("PF").decimals(0).symbolAfter().spaced(),
            extra("GHS", "GIP", "Gibraltar Pound", "£", 292),
            extra("GTQ", "GNF", "Guinean Franc", "FG", 324).decimals(0),
            extra("HTG", "HNL", "Honduran Lempira", "L", 340),
            extra("ISK", "IRR", "Iranian Rial", "﷼", 364),
            extra("KES", "KPW", "North Korean Won", "₩", 408),
            extra("LBP", "LSL", "Lesotho Loti", "L", 426),
            extra("LRD", "LYD", "Libyan Dinar", "LD", 434).decimals(3),
            extra("LYD", "MOP", "Macanese Pataca", "MOP$", 446),
            extra("MVR", "MRU", "Mauritanian Ouguiya", "UM", 929).spaced(),
            extra("PKR", "PAB", "Panamanian Balboa", "B/.", 590),
            extra("RWF", "SHP", "Saint Helena Pound", "£", 654),
            extra("SHP", "WST", "Samoan Tala", "WS$", 882),
            extra("WST", "STN", "São Tomé and Príncipe Dobra", "Db", 930).spaced(),
            extra("SCR", "SLE", "Sierra Leonean Leone", "Le", 925).spaced(),
            extra("SLE", "SBD", "Solomon Islands Dollar", "SI$", 90),
            extra("SOS", "SSP", "South Sudanese Pound", "SSP", 728).spaced(),
            extra("LKR", "SDG", "Sudanese Pound", "SDG", 938).spaced(),
            extra("SYP", "TJS", "Tajikistani Somoni", "SM", 972).spaced(),
            extra("TND", "TMT", "Turkmenistani Manat", "m", 934).symbolAfter().spaced(),
            extra("UYU", "UZS", "Uzbekistani Som", "soʻm", 860).symbolAfter().spaced(),
            extra("UZS", "VUV", "Vanuatu Vatu", "VT", 548).decimals(0).symbolAfter().spaced(),
            extra("UYU", "VES", "Venezuelan Bolívar", "Bs.", 928).spaced(),
            extra("ZMW", "ZWG", "Zimbabwe Gold", "ZiG", 924).spaced(),
        };
    }();
    return list;
}

// Legacy code to successor. Each successor also needs a row in extras(), from which its entry is
// taken.
const QHash<QString, QString>& legacySuccessors() {
    static const QHash<QString, QString> map{{QStringLiteral("VEF"), QStringLiteral("VES")},
                                             {QStringLiteral("ZWL"), QStringLiteral("ZWG")}};
    return map;
}

// The map is keyed by legacy code, so finding a successor means scanning its values.
bool isSuccessorCode(const QString& code) {
    for (const QString& successor : legacySuccessors()) {
        if (successor == code) return true;
    }
    return false;
}

}  // namespace

CurrencyList withMissingCurrencies(const CurrencyList& base) {
    QHash<QString, CurrencyEntry> extraByCode;
    for (const ExtraCurrency& e : extras()) extraByCode.insert(e.entry.code, e.entry);

    CurrencyList list;
    list.reserve(base.size() + extras().size());
    for (const CurrencyEntry& entry : base) {
        const auto successor = legacySuccessors().constFind(entry.code);
        // Without an entry for the successor the legacy currency stays, so the base list never
        // loses a place.
        if (successor != legacySuccessors().cend() && extraByCode.contains(*successor)) {
            list.append(extraByCode.value(*successor));
        } else {
            list.append(entry);
        }
    }

    // Searches the list as it stands at the moment of the call, including extras already inserted.
    // Positions shift with each insertion, so they are looked up anew and not kept.
    auto indexOf = [&list](const QString& code) {
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (list[i].code == code) return i;
        }
        return qsizetype(-1);
    };
    for (const ExtraCurrency& e : extras()) {
        // Successors enter only in the place of their legacy code.
        if (isSuccessorCode(e.entry.code) || indexOf(e.entry.code) >= 0) continue;
        const qsizetype anchor = indexOf(e.anchor);
        if (anchor < 0) {
            list.append(e.entry);
        } else {
            // Two extras with the same anchor end up in reverse table order, as the later one is
            // put directly behind it.
            list.insert(anchor + 1, e.entry);
        }
    }
    return list;
}

QString canonicalCurrencyCode(const QString& code) {
    const QString upper = code.toUpper();
    // A code without a successor comes back in upper case, known or not: "eur" gives "EUR".
    return legacySuccessors().value(upper, upper);
}

CurrencyList allCurrencies() {
    // Merged anew on each call; keep the result when several lookups follow.
    return withMissingCurrencies(platformCurrencyCatalogue());
}
