#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include "backend/supabase/database/tables/savings_with_total.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"

// Amounts summed per currency, never converted: the codes in the order they were
// first met, each with its sum and the first symbol met for it.
struct AmountLine {
    QStringList codes;
    QHash<QString, double> amounts;
    QHash<QString, QString> symbols;
    int sources = 0;  // how many wallets or goals were added

    // A null code counts as "USD", a null symbol as "$", a null amount as 0.
    void add(const std::optional<QString>& code, const std::optional<QString>& symbol, double amount);
};

// The balances of the wallets that are not "credit" cards.
AmountLine balanceLineOf(const QList<WalletViewWithMembersRow>& wallets);
// The totals of the savings rows that are not behind a "challenge".
AmountLine savingsLineOf(const QList<SavingsWithTotalRow>& savings);

// One line of the card as the view draws it: {label, codeShown (several codes),
// entries: [{code, text}]}, each text formatted with the user's amount format.
QVariantMap buildAmountRow(const QString& label, const AmountLine& line);
