#pragma once

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QString>
#include <mutex>

#include "core/database.h"

// The backend's exchange rates: the rows of exchange_rate_latest (one per currency,
// per US dollar), with each change also kept in the history table exchange_rate. A
// fresh backend starts with a rate for every currency of the app's list; an operator
// replaces them through the admin endpoint or the rates file, which is read again
// whenever it changes. The chat parser converts by the same table.
class ExchangeRateBook {
public:
    ExchangeRateBook(Database& db, QString operatorFile);

    // Writes the default rates into an empty table, once.
    void seedDefaults();
    // Replaces every latest rate in one transaction. A rate that is not a positive
    // number, or no rates at all, throws ApiError 400 and changes nothing.
    void replace(const QString& rateDate, const QJsonObject& rates);
    // Reads the operator's file again when it changed since the last look. A file that
    // cannot be read or holds a bad rate is logged and changes nothing.
    void refreshFromFile();
    // The latest rates, by upper-case code.
    QHash<QString, double> ratesPerUsd();

private:
    void write(const QString& rateDate, const QHash<QString, double>& rates);

    Database& db_;
    QString operatorFile_;
    std::mutex fileMutex_;
    QDateTime fileSeen_;
    qint64 fileSizeSeen_ = -1;
};
