#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/input_view.h"
#include "kivo/util/stream.h"

// Which rows of input_view a read wants: whole days from start to end, both included
// (an invalid end: no last day), and rows whose id column holds one of the ids. No ids
// on the backend means every wallet; locally, no ids or an empty list gives no rows.
// Either way only the wallets the user belongs to now are read (and rows of no wallet):
// a wallet the user has left is no longer theirs to read, even while the local copy
// still holds its rows.
struct InputViewFilter {
    QDateTime start;
    QDateTime end;
    QString idColumn = QStringLiteral("wallet_id");  // wallet_id, category_id or subcategory_id
    std::optional<QList<qint64>> ids;
    // With another id column: only rows of these wallets as well (none or empty: every
    // wallet the source holds).
    std::optional<QList<qint64>> walletIds;
    bool withoutZeroAmounts = false;
    // Matched in the titles (and, where the source does, the member's name) when set.
    QString text;
    // Only rows of this category type ("Expense", "Income") when set.
    QString categoryType;
};

// Where transactions are read and written: the local database or the backend. A match
// names rows by backend names ("id" the backend id, "client_uuid", other columns; a
// list of values for any of them) and is written as one statement: every row it names
// changes, or none.
class InputSource {
public:
    virtual ~InputSource() = default;

    virtual QCoro::Task<QList<InputViewRow>> queryView(InputViewFilter filter) = 0;
    // The rows now and again after every change the source learns of.
    virtual Stream<QList<InputViewRow>> watchView(InputViewFilter filter) = 0;
    // Whether a text search also matches the member's name.
    virtual bool searchMatchesMemberName() const = 0;
    // The first row whose "id" or "client_uuid" holds the value.
    virtual QCoro::Task<std::optional<InputRow>> queryOne(QString key, QJsonValue value) = 0;
    virtual QCoro::Task<std::optional<QDateTime>> queryLatestTransferInDate(qint64 walletId) = 0;
    // When the user created each entry of their own that is neither recurring nor an
    // onboarding example, from the first moment of `sinceDay` ("yyyy-MM-dd") on, in local
    // time, in the wallets they belong to now and in none; a time that does not parse is
    // left out.
    virtual QCoro::Task<QList<QDateTime>> queryLogTimesSince(QString userId, QString sinceDay) = 0;

    virtual QCoro::Task<InputRow> insert(QJsonObject data) = 0;
    virtual QCoro::Task<void> update(QJsonObject match, QJsonObject data) = 0;
    virtual QCoro::Task<void> remove(QJsonObject match) = 0;
};
