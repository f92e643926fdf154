/*
 * Supplies a sample first entry whose amount looks ordinary in the user's currency. entry() joins
 * the localised words to the result of amount(), which looks the code up in a table built once and
 * shared by later calls.
 */
#include "app_pages/onboarding/on_boarding_add_text/first_entry_example.h"

#include <QHash>

#include "l10n/onboarding_entry_strings.h"

namespace {

const QHash<QString, QString>& amountsByCode() {
    // Rows are grouped by amount for easy editing and turned into a code-to-amount hash on the
    // first call. Amounts are text, so a short form such as "200k" is kept as typed.
    static const QHash<QString, QString> table = [] {
        const struct {
            const char* amount;
            std::initializer_list<const char*> codes;
        } rows[] = {
            {"1000000", {"IRR"}},
            {"200000", {"LAK"}},
            {"200k", {"VND"}},
            {"100000", {"PYG", "UZS"}},
            {"50000", {"COP"}},
            {"50k", {"IDR"}},
            {"40000", {"KHR"}},
            {"30000", {"UGX", "MNT"}},
            {"25000", {"TZS"}},
            {"20000", {"ARS", "KRW"}},
            {"15000", {"IQD", "CLP"}},
            {"10000", {"MMK", "NGN"}},
            {"5000", {"KZT", "HUF"}},
            {"2000", {"JPY", "PKR", "LKR", "DZD"}},
            {"1000", {"RUB", "KES", "NPR", "DOP", "ETB"}},
            {"500", {"INR", "BDT", "EGP", "TRY", "UAH"}},
            {"400", {"CZK"}},
            {"300", {"PHP", "THB", "TWD"}},
            {"200", {"MXN", "ZAR", "SEK", "NOK", "ZMW", "GHS"}},
            {"150", {"DKK"}},
            {"100", {"CNY", "HKD", "MAD", "BOB"}},
            {"80", {"ILS"}},
            {"60", {"PLN"}},
            {"50", {"MYR", "AED", "SAR", "QAR", "PEN", "BRL", "RON"}},
        };
        // insert() replaces an existing key, so a code listed in two rows would take the lower
        // one.
        QHash<QString, QString> byCode;
        for (const auto& row : rows)
            for (const char* code : row.codes) byCode.insert(QString::fromLatin1(code), QString::fromLatin1(row.amount));
        return byCode;
    }();
    return table;
}

}  // namespace

namespace FirstEntryExample {

// JPY gives "2000" and IDR "50k"; a code not in the table, such as USD, gives "20". Codes are
// matched in upper case only.
QString amount(const QString& currencyCode) { return amountsByCode().value(currencyCode, QStringLiteral("20")); }

QString entry(const QString& currencyCode, const FFLocalizations& l) {
    // Nothing is put between the two, so any space before the amount has to come from the
    // localised words.
    return OnboardingEntryStrings::exampleWords(l) + amount(currencyCode);
}

}  // namespace FirstEntryExample
