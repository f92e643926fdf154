/*
 * Builds the JSON object for one imported transaction: the keys every row has come first, then the
 * optional ones that hold something.
 */
#include "services/csv_transfer/csv_import_rows.h"

#include <QDate>
#include <QDateTime>
#include <cmath>

#include "backend/supabase/database/row_date_text.h"

QJsonObject importedInputRow(const TransactionDataStruct& t, qint64 walletId, const QString& messageIn,
                             const QString& messageOut) {
    // The day is parsed once and its text shared, so date and created_at cannot differ.
    const QDate day = QDate::fromString(t.date(), QStringLiteral("yyyy-MM-dd"));
    const QString dayText = rowDayText(day);
    QJsonObject row;
    row.insert(QStringLiteral("item"), t.item());
    row.insert(QStringLiteral("amount"), std::abs(t.amount()));
    row.insert(QStringLiteral("date"), dayText);
    row.insert(QStringLiteral("created_at"), dayText);
    row.insert(QStringLiteral("wallet_id"), walletId);
    row.insert(QStringLiteral("category_id"), t.categoryId());
    row.insert(QStringLiteral("type"), t.type());
    row.insert(QStringLiteral("message_in"), messageIn);
    row.insert(QStringLiteral("message_out"), messageOut);
    // An unset id, or one of zero or less, counts as no subcategory; the key is then absent rather
    // than null.
    if (t.subcategoryId.isSet() && t.subcategoryId() > 0) row.insert(QStringLiteral("subcategory_id"), t.subcategoryId());
    if (!t.note().isEmpty()) row.insert(QStringLiteral("note"), t.note());
    if (!t.imageUrl().isEmpty()) row.insert(QStringLiteral("image_url"), t.imageUrl());
    return row;
}
