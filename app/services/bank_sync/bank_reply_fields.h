#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <optional>

// Typed reads of the bank functions' reply objects. A key that is present with a value
// of the wrong kind is a broken reply, not a missing one: it throws std::runtime_error
// naming the key, and so does a required key that is missing.
namespace BankReplyFields {

// The text form of any scalar (a number's digits, true/false); none when missing or null.
std::optional<QString> textForm(const QJsonObject& o, const QString& key);
// A JSON string; none when missing or null.
std::optional<QString> optionalText(const QJsonObject& o, const QString& key);
QString requiredText(const QJsonObject& o, const QString& key);
// A number truncated toward zero; `fallback` when missing or null.
qint64 integer(const QJsonObject& o, const QString& key, qint64 fallback = 0);
qint64 requiredInteger(const QJsonObject& o, const QString& key);
// A list; empty when missing or null.
QJsonArray list(const QJsonObject& o, const QString& key);
// True only for JSON true.
bool isTrue(const QJsonObject& o, const QString& key);

}  // namespace BankReplyFields
