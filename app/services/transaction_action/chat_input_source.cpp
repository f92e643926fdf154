/*
 * Maps each input source to a fixed lower-case name; a value outside the listed enumerators falls
 * through the switch and is reported as text.
 */
#include "services/transaction_action/chat_input_source.h"

namespace TransactionAction {

QString inputSourceName(InputSource source) {
    switch (source) {
    case InputSource::text: return QStringLiteral("text");
    case InputSource::voice: return QStringLiteral("voice");
    case InputSource::image: return QStringLiteral("image");
    case InputSource::siri: return QStringLiteral("siri");
    case InputSource::notification: return QStringLiteral("notification");
    }
    return QStringLiteral("text");
}

}  // namespace TransactionAction
