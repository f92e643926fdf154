/*
 * Turns a notification into a chat parser request and reports the first transaction of the
 * parser's answer, if there is one. With a numeric wallet_id that transaction is also stored as a
 * pending capture_inbox row, after the wallet has been checked to be the caller's, and the row's
 * id goes into the answer.
 */
#include "functions/notification_capture.h"

#include <QJsonArray>
#include <QJsonDocument>

#include "core/api_error.h"
#include "core/column_values.h"
#include "core/wallet_membership.h"
#include "functions/transaction_parser.h"

QJsonObject NotificationCapture::reply(const Caller& caller, const QJsonObject& request) {
    const QString title = request.value("title").toString();
    const QString text = request.value("text").toString();
    if (title.trimmed().isEmpty() && text.trimmed().isEmpty())
        throw ApiError::badRequest(QStringLiteral("a notification needs a title or a text"));
    QJsonObject parse = request;
    parse.insert("content", text.trimmed().isEmpty() ? title : text);
    // Without history the parser knows no logged transaction, so a word like "update" in a
    // notification cannot make it an edit.
    parse.remove("chatHistory");
    // Built for each request, so it converts by the rates of the moment.
    const QJsonObject parsed = TransactionParser(rates_.ratesPerUsd()).reply(parse);
    const QJsonArray found = parsed.value("transactions").toArray();
    const bool isTransaction = parsed.value("intent").toString() == "add_transaction" && !found.isEmpty();
    QJsonObject answer{{"is_transaction", isTransaction},
                       {"state", isTransaction ? "parsed" : "notTransaction"},
                       {"transaction", isTransaction ? found.first() : QJsonValue()},
                       {"inbox_id", QJsonValue()}};
    if (!isTransaction || !request.value("wallet_id").isDouble()) return answer;

    const auto wallet = static_cast<std::int64_t>(request.value("wallet_id").toDouble());
    SqliteConnection& db = db_.connection();
    if (!isWalletOfUser(db, wallet, caller.userId))
        throw ApiError(403, "42501", QStringLiteral("not a wallet of the caller"));
    db.run("INSERT INTO capture_inbox(wallet_id, source, status, parsed, created_at) VALUES (?, ?, 'pending', ?, ?)",
           {wallet, request.value("app").toString().toStdString(),
            QJsonDocument(found.first().toObject()).toJson(QJsonDocument::Compact).toStdString(),
            ColumnValues::nowTimestampTz().toStdString()});
    // Read right after the insert, before another insert on this connection can replace it.
    answer.insert("inbox_id", static_cast<qint64>(db.lastInsertRowId()));
    db_.notifyChanged();
    return answer;
}
