#pragma once

#include <QString>

// The chat page's log tags.
namespace ChatPageTags {
inline const QString kInitTag = QStringLiteral("[ChatMode initState]");
inline const QString kTag = QStringLiteral("[ChatMode]");
}  // namespace ChatPageTags
