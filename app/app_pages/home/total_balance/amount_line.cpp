/*
 * Sums wallet balances or savings totals per currency and turns the result into the map the card
 * draws. The two builders filter their rows and feed AmountLine::add, which keeps codes, amounts
 * and symbols in step under one key; buildAmountRow then walks the codes, since the hashes have no
 * order of their own.
 */
#include "app_pages/home/total_balance/amount_line.h"

#include <QVariantList>

#include "app_pages/home/home_page/home_amount_text.h"

void AmountLine::add(const std::optional<QString>& code, const std::optional<QString>& symbol, double amount) {
    const QString key = code.value_or(QStringLiteral("USD"));
    if (!amounts.contains(key)) {
        codes.append(key);
        symbols.insert(key, symbol.value_or(QStringLiteral("$")));
    }
    // The first amount of a currency starts from the 0 that operator[] inserts.
    amounts[key] += amount;
    ++sources;
}

AmountLine balanceLineOf(const QList<WalletViewWithMembersRow>& wallets) {
    AmountLine line;
    for (const auto& w : wallets) {
        // A wallet with a null type is not equal to "credit", so its balance is counted.
        if (w.type() == QStringLiteral("credit")) continue;
        line.add(w.currencyCode(), w.currencySymbol(),
                 w.initialBalance().value_or(0) + w.totalIncome().value_or(0) - w.totalExpense().value_or(0) +
                     w.totalTransferIn().value_or(0) - w.totalTransferOut().value_or(0));
    }
    return line;
}

AmountLine savingsLineOf(const QList<SavingsWithTotalRow>& savings) {
    AmountLine line;
    for (const auto& s : savings) {
        if (s.type() == QStringLiteral("challenge")) continue;
        line.add(s.currencyCode(), s.currencySymbol(), s.totalAmount().value_or(0));
    }
    return line;
}

QVariantMap buildAmountRow(const QString& label, const AmountLine& line) {
    QVariantList entries;
    // A single currency gets an empty code, as its symbol is enough; with USD and EUR both entries
    // carry their codes.
    const bool several = line.codes.size() > 1;
    for (const QString& code : line.codes) {
        entries.append(QVariantMap{{QStringLiteral("code"), several ? code : QString()},
                                   {QStringLiteral("text"), homeAmountText(line.amounts.value(code), line.symbols.value(code))}});
    }
    return {{QStringLiteral("label"), label}, {QStringLiteral("codeShown"), several}, {QStringLiteral("entries"), entries}};
}
