#pragma once

#include <QString>

// The log tag of the chat page's sends: the lines of its exchange and of the pieces it
// drives carry the page's tag.
namespace ChatSendTag {
inline const QString kTag = QStringLiteral("[ChatMode]");
}  // namespace ChatSendTag
