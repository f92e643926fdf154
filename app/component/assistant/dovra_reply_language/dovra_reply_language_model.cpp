/*
 * Turns an empty reply language into a localized message and any other text into nullopt, which
 * languageError() shows as no error.
 */
#include "component/assistant/dovra_reply_language/dovra_reply_language_model.h"

#include "kivo/internationalization/ff_localizations.h"

std::optional<QString> DovraReplyLanguageModel::_textControllerValidator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("wqutjtdv"));  // "Field should not be empty."
    return std::nullopt;
}
