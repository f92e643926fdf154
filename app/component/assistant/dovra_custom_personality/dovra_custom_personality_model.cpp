/*
 * Checks the two form fields, with nullopt meaning valid and a text being the error to show. The
 * message is looked up at each call, so it comes in the language current at that moment.
 */
#include "component/assistant/dovra_custom_personality/dovra_custom_personality_model.h"

#include "kivo/internationalization/ff_localizations.h"

std::optional<QString> DovraCustomPersonalityModel::_textController1Validator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("ehh71mtk"));  // "Field should not be empty."
    return std::nullopt;
}

std::optional<QString> DovraCustomPersonalityModel::_textController2Validator(const QString& text) {
    if (text.isEmpty()) return FFLocalizations::of().getText(QStringLiteral("2xvu7v1w"));  // "Field should not be empty."
    return std::nullopt;
}
