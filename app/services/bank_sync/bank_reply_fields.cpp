/*
 * Each reader fetches the value, treats undefined and null alike as absent, converts the accepted
 * kind, and sends any other kind to wrongKind. The required readers build on the optional ones and
 * add a check for absence.
 */
#include "services/bank_sync/bank_reply_fields.h"

#include <cmath>
#include <stdexcept>

namespace BankReplyFields {
namespace {

[[noreturn]] void wrongKind(const QString& key, const char* expected) {
    throw std::runtime_error(QStringLiteral("bank reply: \"%1\" is not %2").arg(key, QLatin1String(expected)).toStdString());
}

bool absent(const QJsonValue& v) { return v.isUndefined() || v.isNull(); }

}  // namespace

std::optional<QString> textForm(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (absent(v)) return std::nullopt;
    if (v.isString()) return v.toString();
    if (v.isDouble()) {
        // 9.0e15 lies just below 2^53, so whole doubles under it are exact and survive the cast:
        // 1234567890 gives "1234567890", not "1.23457e+09". Larger ones take the 17-digit form, so
        // 1e20 gives "1e+20".
        const double d = v.toDouble();
        // Whole numbers keep all their digits (an account number sent as a number).
        if (std::trunc(d) == d && std::abs(d) < 9.0e15) return QString::number(static_cast<qint64>(d));
        return QString::number(d, 'g', 17);
    }
    if (v.isBool()) return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Only arrays and objects get here.
    wrongKind(key, "a scalar");
}

std::optional<QString> optionalText(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (absent(v)) return std::nullopt;
    if (!v.isString()) wrongKind(key, "a text");
    return v.toString();
}

QString requiredText(const QJsonObject& o, const QString& key) {
    const std::optional<QString> text = optionalText(o, key);
    if (!text) wrongKind(key, "a text (missing)");
    return *text;
}

qint64 integer(const QJsonObject& o, const QString& key, qint64 fallback) {
    const QJsonValue v = o.value(key);
    if (absent(v)) return fallback;
    if (!v.isDouble()) wrongKind(key, "a number");
    return static_cast<qint64>(std::trunc(v.toDouble()));
}

qint64 requiredInteger(const QJsonObject& o, const QString& key) {
    // Checked first, because integer() would turn an absent key into its fallback of 0.
    if (absent(o.value(key))) wrongKind(key, "a number (missing)");
    return integer(o, key);
}

QJsonArray list(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (absent(v)) return {};
    if (!v.isArray()) wrongKind(key, "a list");
    return v.toArray();
}

// Never throws: a missing key, the text "true" and the number 1 all compare unequal.
bool isTrue(const QJsonObject& o, const QString& key) { return o.value(key) == QJsonValue(true); }

}  // namespace BankReplyFields
