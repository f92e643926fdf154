#include "functions/receipt_book.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "auth/crypto.h"
#include "functions/transaction_parser.h"

namespace {

// The amount at the end of a printed line ("Milk 3.50"), or a negative number.
double lineAmount(const QString& line) {
    static const QRegularExpression trailing(QStringLiteral("(\\d[\\d,]*(?:\\.\\d+)?)\\s*$"));
    const QRegularExpressionMatch m = trailing.match(line);
    return m.hasMatch() ? TransactionParser::parseAmount(m.captured(1)) : -1;
}

}  // namespace

void ReceiptBook::remember(const QString& sha256Hex, const Receipt& receipt) {
    const QJsonObject stored{{"title", receipt.title}, {"lines", QJsonArray::fromStringList(receipt.lines)}};
    db_.connection().run("INSERT OR REPLACE INTO _receipts(sha256, receipt) VALUES (?, ?)",
                         {sha256Hex.toLower().toStdString(),
                          QJsonDocument(stored).toJson(QJsonDocument::Compact).toStdString()});
}

std::optional<ReceiptBook::Receipt> ReceiptBook::read(const QByteArray& picture) const {
    const auto rows = db_.connection().query("SELECT receipt FROM _receipts WHERE sha256 = ?",
                                             {Crypto::sha256Hex(picture).toStdString()});
    if (rows.empty()) return std::nullopt;
    const QJsonObject stored =
        QJsonDocument::fromJson(QByteArray::fromStdString(std::get<std::string>(rows[0][0]))).object();
    Receipt receipt;
    receipt.title = stored.value("title").toString();
    for (const QJsonValue& line : stored.value("lines").toArray()) receipt.lines << line.toString();
    return receipt;
}

QJsonObject ReceiptBook::asParseRequest(const QJsonObject& request, const Receipt& receipt) {
    QJsonObject asText = request;
    if (request.value("imageRuleMode").toString() == QLatin1String("seperate")) {
        asText.insert("content", receipt.lines.join('\n'));
        return asText;
    }
    double total = 0;
    for (const QString& line : receipt.lines) total += std::max(0.0, lineAmount(line));
    const QString title = receipt.title.isEmpty() ? QStringLiteral("Receipt") : receipt.title;
    asText.insert("content", title + ' ' + QString::number(total, 'f', 2));
    return asText;
}

QJsonObject ReceiptBook::unreadablePictureReply() {
    return QJsonObject{{"intent", "clarify"},
                       {"message", "I couldn't read a receipt in this picture. Could you send a clearer photo, or type "
                                   "the amount?"},
                       {"transactions", QJsonArray{}},
                       {"edit_transaction_id", 0},
                       {"resource_type", ""},
                       {"move_fund_type", ""}};
}
