/*
 * Gives the texts of the consent dialog and the rules sheet in the language whose code the caller
 * passes. Each method turns the code into a localizations object and hands it to the shared string
 * functions, so no wording is kept here.
 */
#include "component/category/categorisation_rules/categorisation_rule_texts.h"

#include "l10n/app_strings.h"
#include "l10n/categorisation_rule_strings.h"
#include "l10n/category_strings.h"

namespace {
// Made anew on each call from the code alone, so the result doesn't depend on the language the app
// is set to.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString CategorisationRuleTexts::consentTitle(const QString& code) const {
    return CategorisationRuleStrings::consentTitle(in(code));
}
QString CategorisationRuleTexts::consentPrompt(const QString& code) const {
    return AppStrings::autoLearnCategoriesPrompt(in(code));
}
QString CategorisationRuleTexts::dontAskAgain(const QString& code) const { return AppStrings::dontAskAgain(in(code)); }
QString CategorisationRuleTexts::notNow(const QString& code) const { return AppStrings::notNow(in(code)); }
QString CategorisationRuleTexts::allow(const QString& code) const { return AppStrings::allow(in(code)); }
QString CategorisationRuleTexts::memoryTitle(const QString& code) const {
    return CategorisationRuleStrings::memoryTitle(in(code));
}
QString CategorisationRuleTexts::autoUpdateTitle(const QString& code) const {
    return CategorisationRuleStrings::autoUpdateTitle(in(code));
}
QString CategorisationRuleTexts::autoUpdateSubtitle(const QString& code) const {
    return CategorisationRuleStrings::autoUpdateSubtitle(in(code));
}
// This text and the retry label come from CategoryStrings, where the sheet state also gets its
// message for a failed write.
QString CategorisationRuleTexts::loadFailed(const QString& code) const { return CategoryStrings::loadFailed(in(code)); }
QString CategorisationRuleTexts::retry(const QString& code) const { return CategoryStrings::retry(in(code)); }
