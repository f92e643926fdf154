#pragma once

#include <QString>

#include "component/chat/chat_exchange/chat_send_tag.h"

// The chat page's log tags; its sends' lines and its own carry the same one.
namespace ChatPageTags {
inline const QString kInitTag = QStringLiteral("[ChatMode initState]");
inline const QString& kTag = ChatSendTag::kTag;
}  // namespace ChatPageTags
