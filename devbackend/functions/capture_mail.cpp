/*
 * Turns one incoming mail into stored transactions. receive() resolves the address to a wallet,
 * hands the body to TransactionParser in the form of a chat request, and writes what comes back as
 * input rows and one capture_inbox row. The helpers above it read through the same connection, so
 * lookups and inserts share a single write transaction. Change listeners are told only after the
 * commit.
 */
#include "functions/capture_mail.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

#include "auth/crypto.h"
#include "core/api_error.h"
#include "core/column_values.h"
#include "functions/transaction_parser.h"

namespace {

struct Wallet {
    std::int64_t id = 0;
    std::string owner;
    QString currency;
};

// The wallet the address names, none for another domain or an unknown alias.
std::optional<Wallet> walletOfAddress(SqliteConnection& db, const QString& address, const QString& domain) {
    // With no "@" the index is -1 and with an empty alias it is 0, so one test refuses both.
    // Taking the last "@" means "a@b@host" has the alias "a@b" and the domain "host".
    const qsizetype at = address.lastIndexOf(u'@');
    if (at <= 0 || address.mid(at + 1).compare(domain, Qt::CaseInsensitive) != 0) return std::nullopt;
    // The alias is looked up in lower case, whatever case the sender typed. The join also drops an
    // alias whose wallet row no longer exists.
    const auto found = db.query(
        "SELECT w.id, w.user_id, w.currency_code FROM _capture_aliases a JOIN wallet w ON w.id = a.wallet_id "
        "WHERE a.alias = ?",
        {address.left(at).toLower().toStdString()});
    if (found.empty()) return std::nullopt;
    Wallet wallet;
    wallet.id = std::get<std::int64_t>(found[0][0]);
    // A null owner or currency leaves the string empty instead of throwing; receive() later turns
    // an empty currency into USD.
    if (const auto* owner = std::get_if<std::string>(&found[0][1])) wallet.owner = *owner;
    if (const auto* code = std::get_if<std::string>(&found[0][2])) wallet.currency = QString::fromStdString(*code);
    return wallet;
}

// "Food(id:12)" lines of the wallet's categories of the type, as the app sends them.
QJsonArray categoryLines(SqliteConnection& db, std::int64_t wallet, const std::string& type) {
    QJsonArray lines;
    for (const auto& row : db.query("SELECT id, title FROM category WHERE wallet_id = ? AND type = ? ORDER BY id", {wallet, type})) {
        const auto* title = std::get_if<std::string>(&row[1]);
        lines.append(QStringLiteral("%1(id:%2)").arg(title ? QString::fromStdString(*title) : QString()).arg(std::get<std::int64_t>(row[0])));
    }
    return lines;
}

// A missing id, a non-number, zero and a negative number all end as the default SqlValue, so a row
// never points at category 0.
SqlValue idOrNull(const QJsonValue& id) {
    return id.toInteger() > 0 ? SqlValue(std::int64_t(id.toInteger())) : SqlValue();
}

}  // namespace

QJsonObject CaptureMail::receive(const QJsonObject& mail) {
    SqliteConnection& db = db_.connection();
    WriteTransaction tx(db);
    const std::optional<Wallet> wallet = walletOfAddress(db, mail.value("to").toString().trimmed(), domain_);
    if (!wallet) throw ApiError(404, "not_found", QStringLiteral("no wallet has this capture address"));

    QJsonObject request;
    request.insert("content", mail.value("body").toString());
    // The English locale is fixed so that the weekday reads the same on every machine, for example
    // "2024-03-05, Tue".
    request.insert("date", QLocale(QLocale::English).toString(QDate::currentDate(), QStringLiteral("yyyy-MM-dd, ddd")));
    request.insert("currency", wallet->currency.isEmpty() ? QStringLiteral("USD") : wallet->currency);
    request.insert("categoryListExpense", categoryLines(db, wallet->id, "Expense"));
    request.insert("categoryListIncome", categoryLines(db, wallet->id, "Income"));
    const QJsonArray found = TransactionParser(rates_.ratesPerUsd()).reply(request).value("transactions").toArray();

    const QString now = ColumnValues::nowTimestampTz();
    for (const QJsonValue& value : found) {
        const QJsonObject t = value.toObject();
        // The amount is stored without its sign, -4.5 as 4.5, so the type column alone tells
        // spending from income. The parser's date has no time, so midnight is added before it is
        // normalised.
        db.run("INSERT INTO input(category_id, subcategory_id, item, amount, type, date, user_id, wallet_id, client_uuid, "
               "version, created_at) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?)",
               {idOrNull(t.value("category_id")), idOrNull(t.value("subcategory_id")), t.value("item").toString().toStdString(),
                std::abs(t.value("amount").toDouble()), t.value("type").toString().toStdString(),
                ColumnValues::canonicalTimestamp(t.value("date").toString() + "T00:00:00").toStdString(), wallet->owner,
                wallet->id, Crypto::newUuid().toStdString(), now.toStdString()});
    }
    const QJsonObject parsed{{"transactions", found}};
    // This row is written even when the parser found nothing; parsed then holds an empty array and
    // the reply counts 0.
    db.run("INSERT INTO capture_inbox(wallet_id, source, status, parsed, created_at) VALUES (?, 'email', 'logged', ?, ?)",
           {wallet->id, QJsonDocument(parsed).toJson(QJsonDocument::Compact).toStdString(), now.toStdString()});
    // Must be read straight after the inbox insert, because any later insert on this connection
    // would replace the value.
    const auto inboxId = static_cast<qint64>(db.lastInsertRowId());
    tx.commit();
    db_.notifyChanged();
    return {{"inbox_id", inboxId}, {"transactions", found.size()}};
}
