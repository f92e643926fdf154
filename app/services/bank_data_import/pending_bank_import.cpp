/*
 * Stores a parsed batch as compact JSON in the preferences store and derives stable ids for its
 * rows. The batch key depends on the wallet and the bank ids, and each row id on that key and the
 * row's position, so a reloaded batch yields the ids used before the interruption.
 */
#include "services/bank_data_import/pending_bank_import.h"

#include <QCryptographicHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <QUuid>

#include "platform/preferences/preferences_store.h"
#include "services/bank_data_import/bank_data_mark.h"

namespace {

// User "u1" and wallet 7 give "bankDataImportPending:u1:7", so each pair holds one batch and a new
// save replaces it.
QString storeKey(const QString& userId, qint64 walletId) {
    return QStringLiteral("bankDataImportPending:%1:%2").arg(userId).arg(walletId);
}

// The namespace of the batches' row ids.
const QUuid kRowNamespace(QStringLiteral("{6f2b7d3e-1c4a-5e8b-9a0d-3b7c2e1f4a56}"));

}  // namespace

std::optional<PendingBankImport> PendingBankImport::load(const QString& userId, qint64 walletId) {
    const std::optional<QString> text = PreferencesStore::instance().getString(storeKey(userId, walletId));
    if (!text) return std::nullopt;
    const QJsonObject o = QJsonDocument::fromJson(text->toUtf8()).object();
    // Damaged text parses to an empty object and is treated here as no pending batch.
    if (!o.value(QLatin1String("batchKey")).isString()) return std::nullopt;
    return PendingBankImport{o.value(QLatin1String("batchKey")).toString(), o.value(QLatin1String("taken")).toArray(),
                             o.value(QLatin1String("rows")).toArray()};
}

bool PendingBankImport::save(const QString& userId, qint64 walletId) const {
    QJsonObject o;
    o.insert(QStringLiteral("batchKey"), batchKey);
    o.insert(QStringLiteral("taken"), taken);
    o.insert(QStringLiteral("rows"), rows);
    // The result tells the caller whether the store accepted the batch; nothing is thrown here for
    // a refusal.
    return PreferencesStore::instance().setString(storeKey(userId, walletId),
                                                  QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Compact)));
}

void PendingBankImport::clear(const QString& userId, qint64 walletId) {
    PreferencesStore::instance().remove(storeKey(userId, walletId));
}

QString PendingBankImport::batchKeyOf(qint64 walletId, const QJsonArray& taken) {
    QStringList ids;
    for (const QJsonValue& t : taken) ids << BankDataMark::bankId(t.toObject());
    // Sorting makes the key independent of the order the bank listed the postings in: ids "b" and
    // "a" in wallet 7 hash the text "7|a|b".
    ids.sort();
    const QByteArray text = QByteArray::number(walletId) + '|' + ids.join(u'|').toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha256).toHex());
}

QString PendingBankImport::clientUuidOf(int index) const {
    // A version 5 UUID is computed from its namespace and name, with no random part. Changing
    // either the namespace or the "key:index" form would make a resumed run miss the rows already
    // inserted.
    return QUuid::createUuidV5(kRowNamespace, batchKey + u':' + QString::number(index)).toString(QUuid::WithoutBraces);
}
