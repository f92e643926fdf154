/*
 * Tells picture messages by a case-sensitive prefix match on the configured backend's address, so
 * a picture address under another backend stays text.
 */
#include "component/chat/chat_message_list/chat_image_message.h"

#include "platform/build_settings/build_settings.h"

bool isChatImageMessage(const QVariant& message) {
    if (!message.isValid() || message.isNull()) return false;
    const QString prefix = BuildSettings::instance().backendUrl + QStringLiteral("/storage/v1/object/public/input-image/");
    return message.toString().startsWith(prefix);
}
