#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

#include "kivo/nav/json_text.h"
#include "component/transactions/transaction_list/transaction_list_entry.h"
#include "component/transactions/transaction_list/transaction_lookups.h"

// The page a transaction row opens, by its type: the edit form for ordinary entries,
// the transfer editor, or the detail page of the goal, challenge, debt or loan it
// belongs to (the record looked up in the user's lists; left out when not found).
struct TransactionRowRoute {
    QString name;
    TextEntries query;
    // A recurring goal's page opens on the period that holds the entry's date.
    std::optional<QDateTime> savingsPeriodStart;
};

// None when the row opens nothing: a row of an unknown type, or an ordinary entry
// while the wallets are not loaded and the caller needs them for the edit form.
std::optional<TransactionRowRoute> transactionRowRoute(const TransactionListEntry& entry,
                                                       const TransactionLookups& lookups,
                                                       bool editNeedsWallets);

// Pushes the row's page from the bottom, as list rows open theirs (a recurring goal's
// after setting the app state's savings period).
void openTransactionRowRoute(const TransactionRowRoute& route);
