/*
 * Finds a compiled-in picture for a bucket and object path. A static index, filled from a
 * tab-separated resource on the first lookup, turns the joined key into a resource path, and each
 * lookup then reads the picture anew.
 */
#include "storage/built_in_icons.h"

#include <QFile>
#include <QHash>

// Outside any namespace: the resource initialiser has a global name.
static void initIconResources() { Q_INIT_RESOURCE(category_icons); }

namespace {

// "bucket/path" -> resource path of the picture.
const QHash<QString, QString>& iconIndex() {
    static const QHash<QString, QString> index = [] {
        initIconResources();
        QHash<QString, QString> entries;
        QFile file(QStringLiteral(":/assets/category_icons/index.tsv"));
        // Without the index file the empty table stays for the whole run, so each lookup gives
        // none.
        if (!file.open(QIODevice::ReadOnly)) return entries;
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> cells = line.split('\t');
            // A line that lacks exactly two cells, such as the empty one after a final newline, is
            // skipped.
            if (cells.size() == 2) entries.insert(QString::fromUtf8(cells[0]), QStringLiteral(":/") + QString::fromUtf8(cells[1]));
        }
        return entries;
    }();
    return index;
}

}  // namespace

std::optional<QByteArray> builtInIcon(const QString& bucket, const QString& path) {
    const auto it = iconIndex().constFind(bucket + u'/' + path);
    if (it == iconIndex().constEnd()) return std::nullopt;
    QFile picture(*it);
    if (!picture.open(QIODevice::ReadOnly)) return std::nullopt;
    return picture.readAll();
}
