/*
 * Decides whether a picked file is of an accepted media type, first by its extension and then,
 * when bytes are given, by its content. A refusal is shown to the user in a snack bar.
 */
#include "platform/media_picker/file_format_check.h"

#include <QMimeDatabase>

#include "kivo/presenter/app_presenter.h"

QString contentTypeForPath(const QString& path) {
    // Matches by extension alone, so the file is not opened. Qt's default type stands for
    // "unknown" and becomes an empty string.
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path, QMimeDatabase::MatchExtension);
    return type.isDefault() ? QString() : type.name();
}

QString contentTypeForBytes(const QByteArray& bytes) {
    const QMimeType type = QMimeDatabase().mimeTypeForData(bytes);
    return type.isDefault() ? QString() : type.name();
}

bool isAcceptedMediaType(const QString& contentType) {
    return contentType == QLatin1String("image/png") || contentType == QLatin1String("image/jpeg") ||
           contentType == QLatin1String("video/mp4") || contentType == QLatin1String("image/gif");
}

bool validateFileFormat(const QString& path, const QByteArray& content, const QString& refusalText) {
    const QString byName = contentTypeForPath(path);
    QString shown = byName;
    bool accepted = isAcceptedMediaType(byName);
    if (accepted && !content.isEmpty()) {
        const QString byContent = contentTypeForBytes(content);
        // Both types must be equal, not merely both accepted: JPEG bytes named photo.png are
        // refused and reported as image/jpeg.
        if (byContent != byName) {
            accepted = false;
            shown = byContent;
        }
    }
    if (accepted) return true;
    showAppSnackBar(refusalText + QLatin1Char(' ') +
                    (shown.isEmpty() ? QStringLiteral("null") : shown));
    return false;
}
