/*
 * Collects one REST request step by step: query parameters as raw key and value pairs,
 * preferences, a JSON body and the way the reply is to be read. The building methods change the
 * query in place and return it, so calls chain. Order matters for writes: insert, update and
 * remove reset the reply shape to None, so select(), returning() or single() has to follow them.
 * Nothing is percent-encoded until queryString() joins the pairs.
 */
#include "platform/backend_client/postgrest_query.h"

#include <QUrl>
#include <cmath>

namespace {

// "a, b" -> "a,b": callers write column lists with spaces; quoted names keep theirs.
QString compactColumns(const QString& columns) {
    QString compact;
    bool quoted = false;
    for (const QChar c : columns) {
        // A doubled quote inside a quoted name flips the flag twice and leaves it as it was. The
        // list id, "first name" becomes id,"first name".
        if (c == u'"') quoted = !quoted;
        if (!quoted && c.isSpace()) continue;
        compact.append(c);
    }
    return compact;
}

}  // namespace

PostgrestQuery::PostgrestQuery(BackendClient* client, QString relation)
    : client_(client), relation_(std::move(relation)) {}

PostgrestQuery& PostgrestQuery::select(const QString& columns) {
    // The first column list wins: a later select() adds no second parameter, though on a write it
    // still asks for the rows back.
    if (!hasSelect_) params_.append({QStringLiteral("select"), compactColumns(columns)});
    hasSelect_ = true;
    // On a write, a select asks for the written rows back.
    if (method_ != Method::Get) returning();
    return *this;
}

PostgrestQuery& PostgrestQuery::insert(const QJsonValue& rows) {
    method_ = Method::Post;
    body_ = rows;
    shape_ = Shape::None;
    return *this;
}

PostgrestQuery& PostgrestQuery::upsert(const QJsonValue& rows, const QString& onConflict, bool ignoreDuplicates) {
    insert(rows);
    // Without conflict columns the parameter is left out, and the backend goes by the primary key.
    if (!onConflict.isEmpty()) params_.append({QStringLiteral("on_conflict"), onConflict});
    prefer_ << (ignoreDuplicates ? QStringLiteral("resolution=ignore-duplicates")
                                 : QStringLiteral("resolution=merge-duplicates"));
    return *this;
}

PostgrestQuery& PostgrestQuery::update(const QJsonValue& values) {
    method_ = Method::Patch;
    body_ = values;
    shape_ = Shape::None;
    return *this;
}

PostgrestQuery& PostgrestQuery::remove() {
    method_ = Method::Delete;
    shape_ = Shape::None;
    return *this;
}

QString PostgrestQuery::valueText(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::Bool: return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QJsonValue::Double: {
        const double d = value.toDouble();
        // Whole numbers go out without fraction or exponent, 5.0 as "5". The bound lies just under
        // the qint64 limit of about 9.22e18, so the cast cannot overflow. toInteger() returns a
        // stored integer exactly, even where the double has rounded it.
        if (d == std::trunc(d) && std::abs(d) < 9.2e18) return QString::number(value.toInteger(static_cast<qint64>(d)));
        // Seventeen significant digits are enough to get the same double back; 0.1 goes out as
        // 0.10000000000000001.
        return QString::number(d, 'g', 17);
    }
    case QJsonValue::String: return value.toString();
    default: return QStringLiteral("null");
    }
}

QString PostgrestQuery::quotedValueText(const QJsonValue& value) {
    QString text = valueText(value);
    // Only texts are quoted: the number 0.5 keeps its bare dot, while the text "0.5" gets quotes.
    if (!value.isString()) return text;
    static const QString reserved = QStringLiteral(",.:()\"\\ ");
    bool needsQuotes = text.isEmpty();
    for (QChar c : text) needsQuotes = needsQuotes || reserved.contains(c);
    if (!needsQuotes) return text;
    // Backslashes are doubled before quotes are escaped; the other way round, the backslashes
    // added for the quotes would be doubled too. The text a"b ends as "a\"b".
    text.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    text.replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + text + QLatin1Char('"');
}

PostgrestQuery& PostgrestQuery::filter(const QString& column, const QString& op, const QJsonValue& value) {
    params_.append({column, op + QLatin1Char('.') + valueText(value)});
    // hasFilter() reads this count. Order, limit and offset choose no rows by value and leave it
    // alone.
    ++filterCount_;
    return *this;
}

PostgrestQuery& PostgrestQuery::inFilter(const QString& column, const QList<QJsonValue>& values) {
    QStringList parts;
    for (const QJsonValue& v : values) parts << quotedValueText(v);
    // The values 1 and "a,b" give in.(1,"a,b"). An empty list gives in.() and still counts as a
    // filter.
    params_.append({column, QStringLiteral("in.(") + parts.join(QLatin1Char(',')) + QLatin1Char(')')});
    ++filterCount_;
    return *this;
}

PostgrestQuery& PostgrestQuery::not_(const QString& column, const QString& op, const QJsonValue& value) {
    params_.append({column, QStringLiteral("not.") + op + QLatin1Char('.') + valueText(value)});
    ++filterCount_;
    return *this;
}

PostgrestQuery& PostgrestQuery::or_(const QString& conditions) {
    // The conditions go in as written, so the caller has to pass their values through
    // quotedValueText() first. The whole group counts as one filter.
    params_.append({QStringLiteral("or"), QLatin1Char('(') + conditions + QLatin1Char(')')});
    ++filterCount_;
    return *this;
}

PostgrestQuery& PostgrestQuery::order(const QString& column, bool ascending, std::optional<bool> nullsFirst) {
    QString value = column + (ascending ? QStringLiteral(".asc") : QStringLiteral(".desc"));
    if (nullsFirst) value += *nullsFirst ? QStringLiteral(".nullsfirst") : QStringLiteral(".nullslast");
    // Keys share one parameter: order("a", true) and then order("b") give a.asc,b.desc, which
    // sorts by b only among equal a.
    for (auto& param : params_) {
        // Later orders add keys after the earlier ones.
        if (param.first == QLatin1String("order")) {
            param.second += QLatin1Char(',') + value;
            return *this;
        }
    }
    params_.append({QStringLiteral("order"), value});
    return *this;
}

PostgrestQuery& PostgrestQuery::limit(int count) {
    params_.append({QStringLiteral("limit"), QString::number(count)});
    return *this;
}

PostgrestQuery& PostgrestQuery::offset(int count) {
    params_.append({QStringLiteral("offset"), QString::number(count)});
    return *this;
}

PostgrestQuery& PostgrestQuery::returning() {
    if (!prefer_.contains(QStringLiteral("return=representation"))) prefer_ << QStringLiteral("return=representation");
    // Only None is raised to List, so a SingleObject set earlier by single() stays.
    if (shape_ == Shape::None) shape_ = Shape::List;
    return *this;
}

PostgrestQuery& PostgrestQuery::single() {
    // Changes only how the reply is read; a write still needs select() or returning() to ask for
    // its row.
    shape_ = Shape::SingleObject;
    return *this;
}

PostgrestQuery& PostgrestQuery::timeout(int milliseconds) {
    timeoutMs_ = milliseconds;
    return *this;
}

QString PostgrestQuery::queryString() const {
    QStringList parts;
    for (const auto& [key, value] : params_) {
        // The listed characters belong to the filter syntax and stay readable. Others, such as &
        // and +, are encoded, so a value a&b becomes a%26b and cannot start a new parameter.
        parts << QString::fromUtf8(QUrl::toPercentEncoding(key)) + QLatin1Char('=') +
                     QString::fromUtf8(QUrl::toPercentEncoding(value, "(),.:*"));
    }
    return parts.join(QLatin1Char('&'));
}
