/*
 * Parses the whole file and passes on only a top-level object; an array or malformed text is
 * logged, while a file that won't open gives nothing silently.
 */
#include "core/operator_file.h"

#include <QFile>
#include <QJsonDocument>
#include <cstdio>

std::optional<QJsonObject> readOperatorObject(const QString& file, const char* tag) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll());
    if (!doc.isObject()) {
        std::fprintf(stderr, "[%s] %s is not a JSON object; serving the defaults\n", tag, qPrintable(file));
        return std::nullopt;
    }
    return doc.object();
}
