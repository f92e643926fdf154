/*
 * Keeps the current rates in one table and their history in another, behind a single private write
 * that the defaults and the replacements both go through. Input is checked in full before that
 * write opens its transaction, so a refused set leaves the tables as they were. The operator's
 * file takes the same path: refreshFromFile parses it and calls replace, under a mutex that guards
 * what is remembered of the file.
 */
#include "functions/exchange_rate_book.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <cmath>
#include <cstdio>

#include "core/api_error.h"
#include "functions/default_exchange_rates.h"

namespace {

// Every rate a positive, finite number; else the first offending code.
QHash<QString, double> validRates(const QJsonObject& rates) {
    if (rates.isEmpty()) throw ApiError::badRequest(QStringLiteral("rates must name at least one currency"));
    QHash<QString, double> valid;
    for (auto it = rates.begin(); it != rates.end(); ++it) {
        const QString code = it.key().trimmed().toUpper();
        const double rate = it.value().toDouble(-1);
        if (code.isEmpty() || !it.value().isDouble() || !(rate > 0) || !std::isfinite(rate))
            throw ApiError::badRequest(QStringLiteral("the rate of %1 must be a positive number").arg(it.key()));
        valid.insert(code, rate);
    }
    return valid;
}

}  // namespace

ExchangeRateBook::ExchangeRateBook(Database& db, QString operatorFile)
    : db_(db), operatorFile_(std::move(operatorFile)) {}

void ExchangeRateBook::seedDefaults() {
    SqliteConnection& conn = db_.connection();
    // A single row is enough to skip the seeding, so a restart keeps the rates an operator has put
    // in.
    if (!conn.query("SELECT 1 FROM exchange_rate_latest LIMIT 1").empty()) return;
    write(QDate::currentDate().toString(Qt::ISODate), defaultExchangeRatesPerUsd());
}

void ExchangeRateBook::replace(const QString& rateDate, const QJsonObject& rates) {
    const QDate date = rateDate.isEmpty() ? QDate::currentDate() : QDate::fromString(rateDate, Qt::ISODate);
    if (!date.isValid()) throw ApiError::badRequest(QStringLiteral("rate_date must be a date (YYYY-MM-DD)"));
    write(date.toString(Qt::ISODate), validRates(rates));
}

void ExchangeRateBook::write(const QString& rateDate, const QHash<QString, double>& rates) {
    SqliteConnection& conn = db_.connection();
    WriteTransaction tx(conn);
    conn.run("DELETE FROM exchange_rate_latest");
    const std::string date = rateDate.toStdString();
    for (auto it = rates.begin(); it != rates.end(); ++it) {
        const std::vector<SqlValue> binds{it.key().toStdString(), it.value(), date};
        conn.run("INSERT INTO exchange_rate_latest (currency_code, rate_per_usd, rate_date) VALUES (?, ?, ?)", binds);
        conn.run("INSERT INTO exchange_rate (currency_code, rate_per_usd, rate_date) VALUES (?, ?, ?)", binds);
    }
    tx.commit();
    // Told after the commit, so whoever reacts reads the new rates.
    db_.notifyChanged();
}

void ExchangeRateBook::refreshFromFile() {
    std::lock_guard lock(fileMutex_);
    const QFileInfo info(operatorFile_);
    if (!info.exists()) return;
    // The size is compared as well, since two saves can carry the same file time.
    if (info.lastModified() == fileSeen_ && info.size() == fileSizeSeen_) return;
    // Noted before the read, so a bad file is reported once and tried again after its next change.
    fileSeen_ = info.lastModified();
    fileSizeSeen_ = info.size();
    QFile file(operatorFile_);
    try {
        if (!file.open(QIODevice::ReadOnly)) throw ApiError::badRequest(QStringLiteral("cannot read the file"));
        // Broken JSON comes out as an empty object. Its missing rates make replace throw, so it
        // ends in the catch below just like a bad rate.
        const QJsonObject o = QJsonDocument::fromJson(file.readAll()).object();
        replace(o.value("rate_date").toString(), o.value("rates").toObject());
        std::fprintf(stderr, "[rates] rates file %s read\n", qPrintable(operatorFile_));
    } catch (const ApiError& e) {
        std::fprintf(stderr, "[rates] rates file %s left aside: %s\n", qPrintable(operatorFile_), qPrintable(e.message));
    }
}

QHash<QString, double> ExchangeRateBook::ratesPerUsd() {
    QHash<QString, double> rates;
    for (const auto& row : db_.connection().query("SELECT currency_code, rate_per_usd FROM exchange_rate_latest")) {
        if (!std::holds_alternative<std::string>(row[0])) continue;
        // SQLite can hand back a whole number as an integer, so both kinds are read; anything else
        // becomes 0 and is dropped by the check below.
        const double rate = std::holds_alternative<double>(row[1])   ? std::get<double>(row[1])
                            : std::holds_alternative<std::int64_t>(row[1]) ? double(std::get<std::int64_t>(row[1]))
                                                                          : 0;
        if (rate > 0) rates.insert(QString::fromStdString(std::get<std::string>(row[0])).toUpper(), rate);
    }
    return rates;
}
