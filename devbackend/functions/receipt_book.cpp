/*
 * Maps the hash of a picture's bytes to a stored receipt and rewrites that receipt as text for the
 * chat parser. remember fills the table and read looks a picture up by its digest, so a picture
 * that differs in one byte is unknown. A found receipt goes through asParseRequest;
 * unreadablePictureReply is the answer for the other case.
 */
#include "functions/receipt_book.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

#include "auth/crypto.h"
#include "functions/reply_language.h"
#include "functions/transaction_parser.h"

namespace {

// The amount at the end of a printed line ("Milk 3.50"), or a negative number.
double lineAmount(const QString& line) {
    // The number has to end the line: "Milk 3.50" gives 3.5, while "Milk 3.50 each" gives -1.
    static const QRegularExpression trailing(QStringLiteral("(\\d[\\d,]*(?:\\.\\d+)?)\\s*$"));
    const QRegularExpressionMatch m = trailing.match(line);
    return m.hasMatch() ? TransactionParser::parseAmount(m.captured(1)) : -1;
}

}  // namespace

void ReceiptBook::remember(const QString& sha256Hex, const Receipt& receipt) {
    const QJsonObject stored{{"title", receipt.title}, {"lines", QJsonArray::fromStringList(receipt.lines)}};
    // The hash is lower-cased, so both spellings of a digest give the same key, and a picture
    // entered again replaces its receipt.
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
    // The value is matched in exactly this spelling; another one falls through to the single total
    // below.
    if (request.value("imageRuleMode").toString() == QLatin1String("seperate")) {
        // The parser splits at line breaks, so each line with an amount becomes its own
        // transaction.
        asText.insert("content", receipt.lines.join('\n'));
        return asText;
    }
    double total = 0;
    // A line without an amount gives -1 and must not lower the total: "Milk 3.50", "Bread 2.00"
    // and "Thank you" add up to 5.50.
    for (const QString& line : receipt.lines) total += std::max(0.0, lineAmount(line));
    const QString title = receipt.title.isEmpty() ? QStringLiteral("Receipt") : receipt.title;
    // Two decimals are always written, because parseAmount takes a point before exactly three
    // digits for a thousands separator.
    asText.insert("content", title + ' ' + QString::number(total, 'f', 2));
    return asText;
}

QJsonObject ReceiptBook::unreadablePictureReply(const QJsonObject& request) {
    static const ReplyLanguage::Phrase unreadable{
        u"I couldn't read a receipt in this picture. Could you send a clearer photo, or type the amount?",
        u"No pude leer un recibo en esta imagen. ¿Puedes enviar una foto más nítida o escribir el importe?",
        u"Je n'ai pas pu lire de ticket sur cette image. Peux-tu envoyer une photo plus nette, ou taper le montant ?",
        u"मैं इस तस्वीर में रसीद नहीं पढ़ सका। क्या आप साफ़ फ़ोटो भेज सकते हैं, या राशि लिख सकते हैं?",
        u"Aku tidak bisa membaca struk di gambar ini. Bisa kirim foto yang lebih jelas, atau ketik nominalnya?",
        u"この画像からレシートを読み取れませんでした。もっと鮮明な写真を送るか、金額を入力してください。",
        u"이 사진에서 영수증을 읽지 못했어요. 더 선명한 사진을 보내거나 금액을 입력해 주세요.",
        u"Mình không đọc được hóa đơn trong ảnh này. Bạn gửi ảnh rõ hơn hoặc nhập số tiền nhé?",
        u"我无法读取这张图片中的收据。可以发送更清晰的照片，或直接输入金额吗？",
        u"我無法讀取這張圖片中的收據。可以傳送更清晰的照片，或直接輸入金額嗎？"};
    // The fields are those of TransactionParser::reply, with no transactions. A picture brings no
    // user text, so the request's "language" decides alone, with English as the fallback.
    return QJsonObject{{"intent", "clarify"},
                       {"message", ReplyLanguage::pick(ReplyLanguage::of(request, QString()), unreadable)},
                       {"transactions", QJsonArray{}},
                       {"edit_transaction_id", 0},
                       {"resource_type", ""},
                       {"move_fund_type", ""}};
}
