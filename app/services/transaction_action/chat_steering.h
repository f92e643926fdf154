#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

// The replies that steer the app instead of logging an entry (a record to set up, money
// to move): their exchange leaves the assistant's memory, and what the move-money sheet
// saved comes back into the chat as cards.

// The two rows of an exchange that exist.
QList<qint64> exchangeRowIds(std::optional<qint64> assistantRowId, std::optional<qint64> userRowId);
// Leaves the rows out of the history sent to the parser (nothing for no rows).
QCoro::Task<void> leaveAssistantMemory(QList<qint64> rowIds);
// The move-money sheet's tab of a reply's "move_fund_type"; none for an unknown type.
std::optional<QString> moveFundTabName(const QString& moveFundType);
// The chat row of a card for a row the move-money sheet wrote in the wallet.
QJsonObject transferCardValues(qint64 walletId, qint64 transactionId);
