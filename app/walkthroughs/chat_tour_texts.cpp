/*
 * Passes each text request from QML on to ChatTourStrings, in the language the caller names. The
 * object keeps no language of its own, so the same code gives the same lookup on every call.
 */
#include "walkthroughs/chat_tour_texts.h"

#include "l10n/chat_tour_strings.h"

namespace {
// Builds a new FFLocalizations for each call, leaving the app's current language out of it.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString ChatTourTexts::typeTitle(const QString& code) const { return ChatTourStrings::typeTitle(in(code)); }
QString ChatTourTexts::typeText(const QString& code) const { return ChatTourStrings::typeText(in(code)); }
QString ChatTourTexts::exampleCoffee(const QString& code) const { return ChatTourStrings::exampleCoffee(in(code)); }
QString ChatTourTexts::exampleShopping(const QString& code) const { return ChatTourStrings::exampleShopping(in(code)); }
QString ChatTourTexts::exampleSalary(const QString& code) const { return ChatTourStrings::exampleSalary(in(code)); }
QString ChatTourTexts::recurringQuestion(const QString& code) const {
    return ChatTourStrings::recurringQuestion(in(code));
}
QString ChatTourTexts::capabilityQuestion(const QString& code) const {
    return ChatTourStrings::capabilityQuestion(in(code));
}
