/*
 * Turns location text into a RouteLocation and back. Parsing cuts the fragment, splits path from
 * query and decodes each part, while toString encodes the query names and values again. Both parse
 * and of pass the path through normalisedPath, so "budget/" and "/budget" compare equal.
 */
#include "kivo/nav/route_location.h"

#include <QUrl>

namespace {

// Plus signs go first: "a%2Bb+c" becomes "a%2Bb c", then "a+b c". Decoding first would turn the
// encoded plus into a space too.
QString decodeQueryPart(QString part) {
    part.replace(QLatin1Char('+'), QLatin1Char(' '));
    return QUrl::fromPercentEncoding(part.toUtf8());
}

QString normalisedPath(QString path) {
    if (path.isEmpty()) return QStringLiteral("/");
    // The size test in the loop below keeps the root "/" from being chopped to nothing.
    if (!path.startsWith(QLatin1Char('/'))) path.prepend(QLatin1Char('/'));
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

}  // namespace

RouteLocation RouteLocation::parse(const QString& location) {
    RouteLocation result;
    QString rest = location;
    const int hash = rest.indexOf(QLatin1Char('#'));
    if (hash >= 0) rest.truncate(hash);
    const int mark = rest.indexOf(QLatin1Char('?'));
    const QString rawPath = mark >= 0 ? rest.left(mark) : rest;
    result.path = normalisedPath(QUrl::fromPercentEncoding(rawPath.toUtf8()));
    if (mark < 0) return result;
    // Pairs are split before decoding, so an encoded "&" or "=" stays inside its value.
    const QStringList pairs = rest.mid(mark + 1).split(QLatin1Char('&'), Qt::SkipEmptyParts);
    for (const QString& pair : pairs) {
        const int eq = pair.indexOf(QLatin1Char('='));
        const QString key = decodeQueryPart(eq >= 0 ? pair.left(eq) : pair);
        const QString value = eq >= 0 ? decodeQueryPart(pair.mid(eq + 1)) : QString();
        // "=5" has no name and is dropped; "flag" is kept with an empty value.
        if (!key.isEmpty()) result.query.append({key, value});
    }
    return result;
}

RouteLocation RouteLocation::of(const QString& path, const QList<std::pair<QString, QString>>& query) {
    RouteLocation result;
    result.path = normalisedPath(path);
    result.query = query;
    return result;
}

QString RouteLocation::toString() const {
    QString text = path;
    for (qsizetype i = 0; i < query.size(); ++i) {
        text += i == 0 ? QLatin1Char('?') : QLatin1Char('&');
        text += QString::fromUtf8(QUrl::toPercentEncoding(query[i].first));
        text += QLatin1Char('=');
        text += QString::fromUtf8(QUrl::toPercentEncoding(query[i].second));
    }
    return text;
}

std::optional<QString> RouteLocation::queryValue(const QString& name) const {
    // Searched from the end: "a=1&a=2" gives "2".
    for (auto it = query.crbegin(); it != query.crend(); ++it) {
        if (it->first == name) return it->second;
    }
    return std::nullopt;
}
