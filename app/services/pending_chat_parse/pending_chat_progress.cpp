/*
 * Converts the replay progress to and from one JSON object with four fixed keys. A step that has
 * not happened is written as an explicit null, and on reading a null, a missing key or a value of
 * another type all count as not happened.
 */
#include "services/pending_chat_parse/pending_chat_progress.h"

namespace {

// An empty string is still a value here; only something that is not a string gives nullopt.
std::optional<QString> optionalText(const QJsonValue& v) {
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

QJsonValue orNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null); }

}  // namespace

QJsonObject PendingChatProgress::toJson() const {
    QJsonObject json;
    json.insert(QStringLiteral("imageUrl"), orNull(imageUrl));
    json.insert(QStringLiteral("transcript"), orNull(transcript));
    json.insert(QStringLiteral("reply"), reply ? QJsonValue(*reply) : QJsonValue(QJsonValue::Null));
    json.insert(QStringLiteral("journal"), journal.toJson());
    return json;
}

PendingChatProgress PendingChatProgress::fromJson(const QJsonObject& json) {
    PendingChatProgress p;
    p.imageUrl = optionalText(json.value(QStringLiteral("imageUrl")));
    p.transcript = optionalText(json.value(QStringLiteral("transcript")));
    if (const QJsonValue reply = json.value(QStringLiteral("reply")); reply.isObject()) p.reply = reply.toObject();
    // A missing journal arrives here as an empty object.
    p.journal = MaterializeJournal::fromJson(json.value(QStringLiteral("journal")).toObject());
    return p;
}
