#pragma once

#include <QString>
#include <QStringView>
#include <optional>

// The built-in asset of a stored category icon URL ("assets/category_icons/..."), or
// none. Public and signed storage object URLs on any host are recognised; the path is
// percent-decoded strictly (a bad escape or bytes that are not UTF-8 give none) and
// looked up in the table of built-in icons. Never throws.
std::optional<QString> categoryIconAsset(QStringView url);

// The storage object path (bucket and path, decoded) of a public or signed object URL,
// or none: what the built-in table is keyed by.
std::optional<QByteArray> categoryIconObjectKey(QStringView url);
