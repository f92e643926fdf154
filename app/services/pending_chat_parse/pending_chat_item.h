#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <optional>

// The kind of a queued chat input, stored by its member name.
enum class PendingSource { text, voice, image };
// The replay state of a queued input, stored by its member name.
enum class PendingStatus { pending, processing, failed };

QString pendingSourceName(PendingSource source);
QString pendingStatusName(PendingStatus status);

// What the parser request needs, taken from the chat page at the moment the user sends,
// so a message replayed later is parsed as it would have been then.
struct PendingChatContext {
    QString date;
    QStringList categoryListExpense;
    QStringList categoryListIncome;
    QStringList categorisationRules;
    QString currency;
    std::optional<QString> financialGoal;
    std::optional<QString> reduceSpending;
    std::optional<QString> language;
    QString responseTone;
    QString mood;
    std::optional<QString> userName;
    bool simpleMode = false;
    // The history list; kept exactly as stored (null when there was none).
    QJsonValue chatHistoryJson = QJsonValue::Null;
};

// One queued chat input with its request snapshot. Its JSON object carries the 25 keys
// in declaration order (the snapshot's fields in place of `snapshot`), absent values
// as null.
struct PendingChatItem {
    QString localId;
    PendingSource source = PendingSource::text;
    qint64 walletId = 0;
    QString userId;
    qint64 createdAtMs = 0;
    std::optional<QString> content;
    std::optional<QString> filePath;
    std::optional<QString> fileName;
    PendingChatContext snapshot;
    std::optional<QString> deviceLanguage;
    std::optional<QString> imageRuleMode;
    PendingStatus status = PendingStatus::pending;
    int retryCount = 0;

    QJsonObject toJson() const;
    // The same object as compact JSON text, its keys in declaration order.
    QString toJsonText() const;
    // Fails (throws std::invalid_argument) when a required key is missing or mistyped.
    static PendingChatItem fromJson(const QJsonObject& json);

private:
    QList<QPair<QString, QJsonValue>> orderedFields() const;
};

// The extension a queued file is saved under: the part after the last "." in lower
// case; "dat" without a name, a dot or anything after it.
QString pendingFileExtension(const std::optional<QString>& fileName);
