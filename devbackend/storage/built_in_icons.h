#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The category icons both icon buckets hold from the start, drawn at build time and
// compiled in (read only): the picture of a bucket's object path, or none.
std::optional<QByteArray> builtInIcon(const QString& bucket, const QString& path);
