/*
 * Looks up each text for the language code passed by the caller, not for the app's current
 * language, which is what ties a QML binding to its argument.
 */
#include "component/assistant/assistant_dialog/assistant_dialog_texts.h"

#include "l10n/assistant_dialog_strings.h"

namespace {
// Builds a fresh localization object per call, so no language is remembered between calls.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString AssistantDialogTexts::moodPlaceholder(const QString& code) const {
    return AssistantDialogStrings::moodPlaceholder(in(code));
}
QString AssistantDialogTexts::responseTonePlaceholder(const QString& code) const {
    return AssistantDialogStrings::responseTonePlaceholder(in(code));
}
QString AssistantDialogTexts::close(const QString& code) const { return AssistantDialogStrings::close(in(code)); }
