#pragma once

#include <QString>

// The public address of a category icon in the bucket "category-icon-current" on the
// configured backend; path is the icon's URL-encoded path inside the bucket.
QString categoryIconUrl(const QString& path);

// The public address of the storage object "General Misc/unknown.png" in the bucket
// "category-icon-current" on the configured backend: the icon of a category that
// has none of its own.
QString fallbackIconUrl();
