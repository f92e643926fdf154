#pragma once

#include <QList>
#include <optional>
#include <QString>
#include <utility>

// A router location: a path and its query, in the order the parameters were given.
struct RouteLocation {
    QString path = QStringLiteral("/");
    QList<std::pair<QString, QString>> query;

    // Parses "/budget?walletId=7". An empty path counts as "/" with its query kept;
    // a trailing slash is dropped; "+" in the query reads as a space, as on the web.
    static RouteLocation parse(const QString& location);
    static RouteLocation of(const QString& path, const QList<std::pair<QString, QString>>& query = {});

    // The full location text, the query percent-encoded.
    QString toString() const;
    bool hasQuery() const { return !query.isEmpty(); }
    // The last value given under a name, or none.
    std::optional<QString> queryValue(const QString& name) const;
};
