#include "platform/media_picker/media_storage_path.h"

#include "kivo/util/clock.h"

QString removeTrailingSlash(const QString& path) {
    return path.endsWith(QLatin1Char('/')) ? path.chopped(1) : path;
}

QString getStoragePath(const std::optional<QString>& folder, const QString& fileName, bool isVideo) {
    const QString extension = isVideo ? QStringLiteral("mp4") : fileName.section(QLatin1Char('.'), -1);
    const qint64 micros = Clock::instance().nowUtc().toMSecsSinceEpoch() * 1000;
    const QString name = QString::number(micros) + QLatin1Char('.') + extension;
    // Without a folder the path is the name alone (the file import uses only that).
    return folder ? removeTrailingSlash(*folder) + QLatin1Char('/') + name : name;
}
