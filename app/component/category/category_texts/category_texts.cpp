/*
 * Looks up each text in a localization built for the language code passed in, and keeps nothing
 * between calls.
 */
#include "component/category/category_texts/category_texts.h"

#include "l10n/app_strings.h"
#include "l10n/category_strings.h"

namespace {
// The temporary lives until the end of the calling return statement, long enough for the lookup.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString CategoryTexts::copyFromWallet(const QString& code) const { return CategoryStrings::copyFromWallet(in(code)); }
QString CategoryTexts::editSubcategory(const QString& code) const { return CategoryStrings::editSubcategory(in(code)); }
QString CategoryTexts::deleteSubcategory(const QString& code) const {
    return CategoryStrings::deleteSubcategory(in(code));
}
QString CategoryTexts::chooseIcon(const QString& code) const { return CategoryStrings::chooseIcon(in(code)); }
QString CategoryTexts::categoryTitle(const QString& code) const { return AppStrings::categoryTitle(in(code)); }
// Uses the general title text, so changing that string changes this label too.
QString CategoryTexts::subcategoryTitle(const QString& code) const { return AppStrings::title(in(code)); }
