#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

// The built-in category icons, drawn at build time (scripts/category_icons) and
// compiled into the app's resources under "assets/category_icons/".
class CategoryIconTable {
public:
    // Storage object path (bucket and decoded path, UTF-8) -> asset path; loaded once.
    static const QHash<QByteArray, QString>& assets();
    // The asset's resource URL, "qrc:/" followed by its path.
    static QString resourceUrl(const QString& assetPath);
};
