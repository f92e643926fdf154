#include "platform/app_upgrade/app_version.h"

#include <QList>
#include <QStringList>
#include <optional>

namespace {

constexpr int kCountedParts = 3;

std::optional<QList<qint64>> versionParts(const QString& text) {
    QList<qint64> parts;
    for (const QString& part : text.split(u'.')) {
        bool ok = false;
        const qint64 number = part.trimmed().toLongLong(&ok);
        if (!ok) return std::nullopt;
        parts.append(number);
    }
    while (parts.size() < kCountedParts) parts.append(0);
    return parts;
}

}  // namespace

bool isVersionLower(const QString& a, const QString& b) {
    const std::optional<QList<qint64>> left = versionParts(a);
    const std::optional<QList<qint64>> right = versionParts(b);
    if (!left || !right) return false;
    for (int i = 0; i < kCountedParts; ++i) {
        if (left->at(i) != right->at(i)) return left->at(i) < right->at(i);
    }
    return false;
}
