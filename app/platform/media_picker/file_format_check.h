#pragma once

#include <QByteArray>
#include <QString>

// The media types a picked item may have: PNG, JPEG, GIF images and MP4 video.
// The type comes from the file's extension; where the content is at hand its leading
// bytes must show the same accepted type, so a renamed file of another kind is refused.
QString contentTypeForPath(const QString& path);  // empty when unknown
QString contentTypeForBytes(const QByteArray& bytes);  // empty when unknown
bool isAcceptedMediaType(const QString& contentType);

// True for an accepted item; otherwise shows "<refusalText> <type>" (the type, or "null"
// when none is known) and returns false. The caller gives the text in its language.
bool validateFileFormat(const QString& path, const QByteArray& content, const QString& refusalText);
