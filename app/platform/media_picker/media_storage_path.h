#pragma once

#include <QString>
#include <optional>

// Where a picked item is stored in the bucket: folder "/" microseconds since 1970
// "." extension ("mp4" for a video, else the text after the file name's last ".";
// a name without "." gives the whole name).
QString removeTrailingSlash(const QString& path);
QString getStoragePath(const std::optional<QString>& folder, const QString& fileName, bool isVideo);
