#pragma once

#include <QString>

// Where a chat transaction came from: a typed message, a voice note, a receipt photo, a
// prefilled message from a shortcut, widget or deep link (siri), or one opened from a
// notification. Its name is the input mode analytics reports. (Namespaced apart from the
// repositories' InputSource, which is where transactions are stored.)
namespace TransactionAction {

enum class InputSource { text, voice, image, siri, notification };

QString inputSourceName(InputSource source);

}  // namespace TransactionAction
