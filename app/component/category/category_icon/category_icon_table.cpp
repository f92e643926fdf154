/*
 * Loads the index that maps storage keys to built-in assets from the app's resources, on first
 * use. The table then stays unchanged for the life of the process.
 */
#include "component/category/category_icon/category_icon_table.h"

#include <QFile>

#include "kivo/util/log.h"

// Outside any namespace: the resource initialiser has a global name.
static void initIconResources() { Q_INIT_RESOURCE(category_icons); }

const QHash<QByteArray, QString>& CategoryIconTable::assets() {
    static const QHash<QByteArray, QString> table = [] {
        // Must run before the file is opened: resources linked in from a static library are not
        // registered by themselves.
        initIconResources();
        QHash<QByteArray, QString> entries;
        QFile index(QStringLiteral(":/assets/category_icons/index.tsv"));
        if (!index.open(QIODevice::ReadOnly)) {
            logLine(QStringLiteral("[CategoryIcon]"), QStringLiteral("the built-in icon index is missing"));
            // The empty table is kept too, so a missing index is logged once and icons count as
            // not built in.
            return entries;
        }
        for (const QByteArray& line : index.readAll().split('\n')) {
            const qsizetype tab = line.indexOf('\t');
            // Lines without a tab or with nothing before it are skipped, among them the empty
            // piece after a final line break.
            if (tab > 0) entries.insert(line.left(tab), QString::fromUtf8(line.mid(tab + 1)));
        }
        return entries;
    }();
    return table;
}

QString CategoryIconTable::resourceUrl(const QString& assetPath) { return QStringLiteral("qrc:/") + assetPath; }
