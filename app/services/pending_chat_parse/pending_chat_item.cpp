/*
 * Converts a queued chat input to JSON and back, and derives the extension its file is saved
 * under. Writing goes through orderedFields, the single list of keys and values that both the
 * object form and the text form are built from. Reading through fromJson is strict about the
 * identity fields and lenient about the rest, which fall back to defaults. The key strings are
 * spelled out separately on the two sides, so a renamed or added key has to change in both.
 */
#include "services/pending_chat_parse/pending_chat_item.h"

#include <QJsonDocument>
#include <QJsonValue>
#include <stdexcept>

namespace {

QJsonValue orNull(const std::optional<QString>& text) { return text ? QJsonValue(*text) : QJsonValue(QJsonValue::Null); }

QJsonArray asArray(const QStringList& list) { return QJsonArray::fromStringList(list); }

// Checks the exact JSON type and throws with the key's name otherwise. The returned reference
// points into the caller's holder, so it is good until the next call with the same holder;
// fromJson converts each value at once for that reason.
const QJsonValue& required(const QJsonObject& json, const char* key, QJsonValue::Type type, QJsonValue& holder) {
    holder = json.value(QLatin1String(key));
    if (holder.type() != type) throw std::invalid_argument(std::string("pending chat item: bad or missing ") + key);
    return holder;
}

// A missing key, a null and a value of another type all come back as nullopt, which matches orNull
// writing nullopt as null. An empty string stays a present, empty value.
std::optional<QString> optionalText(const QJsonObject& json, const char* key) {
    const QJsonValue v = json.value(QLatin1String(key));
    return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
}

// One JSON value as compact text (QJsonDocument writes only arrays and objects).
QString jsonText(const QJsonValue& value) {
    // Wrapping and then cutting off the first and last byte leaves the bare value: the text a
    // becomes ["a"] and then "a" with its quotes, and the array [1,2] becomes [[1,2]] and then
    // [1,2]. Escaping is thus left to Qt.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

QString text(const QJsonObject& json, const char* key) { return json.value(QLatin1String(key)).toString(); }

// Entries that are not strings are skipped rather than rejected, so ["food", 3, "rent"] reads as
// food and rent. A missing key or a non-array gives an empty list.
QStringList textList(const QJsonObject& json, const char* key) {
    QStringList list;
    for (const QJsonValue& v : json.value(QLatin1String(key)).toArray())
        if (v.isString()) list << v.toString();
    return list;
}

}  // namespace

// These names are what the stored queue holds and what fromJson compares against, so changing one
// makes entries already stored under the old name read back as text.
QString pendingSourceName(PendingSource source) {
    switch (source) {
    case PendingSource::voice: return QStringLiteral("voice");
    case PendingSource::image: return QStringLiteral("image");
    case PendingSource::text: break;
    }
    return QStringLiteral("text");
}

QString pendingStatusName(PendingStatus status) {
    switch (status) {
    case PendingStatus::processing: return QStringLiteral("processing");
    case PendingStatus::failed: return QStringLiteral("failed");
    case PendingStatus::pending: break;
    }
    return QStringLiteral("pending");
}

// The order of the appends is the order of the keys in the stored text. A list of pairs is used
// because QJsonObject sorts its keys and would lose it.
QList<QPair<QString, QJsonValue>> PendingChatItem::orderedFields() const {
    QList<QPair<QString, QJsonValue>> json;
    json.reserve(25);
    json.append({QStringLiteral("localId"), QJsonValue(localId)});
    json.append({QStringLiteral("source"), QJsonValue(pendingSourceName(source))});
    json.append({QStringLiteral("walletId"), QJsonValue(walletId)});
    json.append({QStringLiteral("userId"), QJsonValue(userId)});
    json.append({QStringLiteral("createdAtMs"), QJsonValue(createdAtMs)});
    json.append({QStringLiteral("content"), QJsonValue(orNull(content))});
    json.append({QStringLiteral("filePath"), QJsonValue(orNull(filePath))});
    json.append({QStringLiteral("fileName"), QJsonValue(orNull(fileName))});
    json.append({QStringLiteral("date"), QJsonValue(snapshot.date)});
    json.append({QStringLiteral("categoryListExpense"), QJsonValue(asArray(snapshot.categoryListExpense))});
    json.append({QStringLiteral("categoryListIncome"), QJsonValue(asArray(snapshot.categoryListIncome))});
    json.append({QStringLiteral("categorisationRules"), QJsonValue(asArray(snapshot.categorisationRules))});
    json.append({QStringLiteral("currency"), QJsonValue(snapshot.currency)});
    json.append({QStringLiteral("financialGoal"), QJsonValue(orNull(snapshot.financialGoal))});
    json.append({QStringLiteral("reduceSpending"), QJsonValue(orNull(snapshot.reduceSpending))});
    json.append({QStringLiteral("language"), QJsonValue(orNull(snapshot.language))});
    json.append({QStringLiteral("responseTone"), QJsonValue(snapshot.responseTone)});
    json.append({QStringLiteral("mood"), QJsonValue(snapshot.mood)});
    json.append({QStringLiteral("userName"), QJsonValue(orNull(snapshot.userName))});
    json.append({QStringLiteral("simpleMode"), QJsonValue(snapshot.simpleMode)});
    json.append({QStringLiteral("chatHistoryJson"), QJsonValue(snapshot.chatHistoryJson)});
    json.append({QStringLiteral("deviceLanguage"), QJsonValue(orNull(deviceLanguage))});
    json.append({QStringLiteral("imageRuleMode"), QJsonValue(orNull(imageRuleMode))});
    json.append({QStringLiteral("status"), QJsonValue(pendingStatusName(status))});
    json.append({QStringLiteral("retryCount"), QJsonValue(retryCount)});
    return json;
}

// The result holds the same pairs, but in QJsonObject's own key order; use toJsonText where the
// declared order matters.
QJsonObject PendingChatItem::toJson() const {
    QJsonObject json;
    for (const auto& [key, value] : orderedFields()) json.insert(key, value);
    return json;
}

QString PendingChatItem::toJsonText() const {
    QString out = QStringLiteral("{");
    bool first = true;
    for (const auto& [key, value] : orderedFields()) {
        if (!first) out += QLatin1Char(',');
        first = false;
        // The key goes through jsonText as well, which supplies its quotes.
        out += jsonText(key) + QLatin1Char(':') + jsonText(value);
    }
    return out + QLatin1Char('}');
}

PendingChatItem PendingChatItem::fromJson(const QJsonObject& json) {
    PendingChatItem item;
    QJsonValue holder;
    // These four keys must be present with the right type, since an item cannot be found, matched
    // to its user or sorted without them. Only the type is checked: a walletId of 0 is accepted
    // here and dealt with when the queue runs.
    item.localId = required(json, "localId", QJsonValue::String, holder).toString();
    // JSON numbers are read as doubles, which hold whole numbers exactly up to 2^53, far above any
    // millisecond timestamp in use.
    item.walletId = qint64(required(json, "walletId", QJsonValue::Double, holder).toDouble());
    item.userId = required(json, "userId", QJsonValue::String, holder).toString();
    item.createdAtMs = qint64(required(json, "createdAtMs", QJsonValue::Double, holder).toDouble());
    const QString source = text(json, "source");
    // An unknown or missing source is taken as text, so it does not make the entry unreadable.
    item.source = source == u"voice" ? PendingSource::voice : source == u"image" ? PendingSource::image : PendingSource::text;
    item.content = optionalText(json, "content");
    item.filePath = optionalText(json, "filePath");
    item.fileName = optionalText(json, "fileName");
    item.snapshot.date = text(json, "date");
    item.snapshot.categoryListExpense = textList(json, "categoryListExpense");
    item.snapshot.categoryListIncome = textList(json, "categoryListIncome");
    item.snapshot.categorisationRules = textList(json, "categorisationRules");
    item.snapshot.currency = text(json, "currency");
    item.snapshot.financialGoal = optionalText(json, "financialGoal");
    item.snapshot.reduceSpending = optionalText(json, "reduceSpending");
    item.snapshot.language = optionalText(json, "language");
    item.snapshot.responseTone = text(json, "responseTone");
    item.snapshot.mood = text(json, "mood");
    item.snapshot.userName = optionalText(json, "userName");
    item.snapshot.simpleMode = json.value(QStringLiteral("simpleMode")).toBool(false);
    // The contains check matters because value() gives Undefined, not Null, for a missing key, and
    // the field's rule is that no history is null.
    item.snapshot.chatHistoryJson = json.contains(QStringLiteral("chatHistoryJson")) ? json.value(QStringLiteral("chatHistoryJson"))
                                                                            : QJsonValue(QJsonValue::Null);
    item.deviceLanguage = optionalText(json, "deviceLanguage");
    item.imageRuleMode = optionalText(json, "imageRuleMode");
    const QString status = text(json, "status");
    // Anything but the two names tested here becomes pending, so an entry with an unknown status
    // is tried again rather than stuck.
    item.status = status == u"processing" ? PendingStatus::processing
                  : status == u"failed"   ? PendingStatus::failed
                                          : PendingStatus::pending;
    item.retryCount = int(json.value(QStringLiteral("retryCount")).toDouble(0));
    return item;
}

// Examples: "Photo.JPG" gives jpg, "a.tar.gz" gives gz, ".png" gives png, and "note." or "note"
// gives dat. The result is never empty, so the caller can always append it after a dot.
QString pendingFileExtension(const std::optional<QString>& fileName) {
    if (!fileName) return QStringLiteral("dat");
    const qsizetype dot = fileName->lastIndexOf(QLatin1Char('.'));
    if (dot < 0) return QStringLiteral("dat");
    const QString ext = fileName->mid(dot + 1).toLower();
    return ext.isEmpty() ? QStringLiteral("dat") : ext;
}
