#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The CSV import's template, the one object of the "import-csv" bucket that anyone may
// read (users' own uploads there stay private): its bytes for its path, else none.
std::optional<QByteArray> importTemplate(const QString& bucket, const QString& path);
