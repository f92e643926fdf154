#pragma once

#include <QJsonArray>
#include <QString>
#include <optional>

// An import whose parser reply is read but not yet all written: the bank postings it
// came from and the rows to write, kept on this device per user and wallet until the
// rows and the new mark are both stored. A run that finds one finishes it first, so a
// failure between the inserts and the mark writes nothing twice.
struct PendingBankImport {
    QString batchKey;    // names the batch's rows (their client ids)
    QJsonArray taken;    // the bank postings sent: their ids and posted dates
    QJsonArray rows;     // the parser's transactions, in reply order

    static std::optional<PendingBankImport> load(const QString& userId, qint64 walletId);
    bool save(const QString& userId, qint64 walletId) const;
    static void clear(const QString& userId, qint64 walletId);

    // A key from the wallet and the sorted bank ids of the postings sent.
    static QString batchKeyOf(qint64 walletId, const QJsonArray& taken);
    // The client id of the batch's row at `index`: the same on every attempt.
    QString clientUuidOf(int index) const;
};
