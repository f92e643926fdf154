#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/database.h"

// The receipts the parser can read from a picture: a table of known pictures (SHA-256 of
// the bytes -> a shop and its printed lines) that tests and the demo fill through the
// admin endpoint, as voice clips are.
class ReceiptBook {
public:
    struct Receipt {
        QString title;      // the shop, or "Receipt"
        QStringList lines;  // "Milk 3.50"
    };

    explicit ReceiptBook(Database& db) : db_(db) {}

    void remember(const QString& sha256Hex, const Receipt& receipt);
    std::optional<Receipt> read(const QByteArray& picture) const;

    // The parser request for a receipt: its lines as the content, one transaction a line
    // for "seperate", one for the whole receipt ("combine", the default) otherwise.
    static QJsonObject asParseRequest(const QJsonObject& request, const Receipt& receipt);
    // The parser's answer to a picture it cannot read, in the request's reply language.
    static QJsonObject unreadablePictureReply(const QJsonObject& request);

private:
    Database& db_;
};
