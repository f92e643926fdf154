#pragma once

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <optional>

// One picked item, with the bucket path it will be uploaded under
// (folder "/" microseconds-since-1970 "." extension).
struct SelectedFile {
    QString storagePath;
    QByteArray bytes;
    std::optional<QSizeF> dimensions;  // width and height; the pickers leave it unset
    QString originalFilename;
};
