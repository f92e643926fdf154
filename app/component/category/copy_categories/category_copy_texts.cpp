/*
 * Forwards each text request to the string tables in the language the caller names. Most methods
 * are plain lookups; copyButton, lineNote and walletName also choose between texts by the state
 * passed in, so the choice stays out of QML. Nothing is stored between calls.
 */
#include "component/category/copy_categories/category_copy_texts.h"

#include "l10n/app_strings.h"
#include "l10n/category_copy_strings.h"
#include "l10n/category_strings.h"

namespace {
// Builds a localization for the given code on each call, so the result depends on the argument
// alone and not on a language remembered here.
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString CategoryCopyTexts::title(const QString& code) const { return CategoryCopyStrings::title(in(code)); }
QString CategoryCopyTexts::chooseSource(const QString& code) const { return CategoryCopyStrings::chooseSource(in(code)); }
QString CategoryCopyTexts::pickWhatToAdd(const QString& walletName, const QString& code) const {
    return CategoryCopyStrings::pickWhatToAdd(walletName, in(code));
}
QString CategoryCopyTexts::selectAll(const QString& code) const { return CategoryCopyStrings::selectAll(in(code)); }
QString CategoryCopyTexts::clear(const QString& code) const { return CategoryCopyStrings::clear(in(code)); }
QString CategoryCopyTexts::added(const QString& code) const { return CategoryCopyStrings::added(in(code)); }
QString CategoryCopyTexts::noOtherWallet(const QString& code) const { return CategoryCopyStrings::noOtherWallet(in(code)); }
QString CategoryCopyTexts::loadFailed(const QString& code) const { return CategoryCopyStrings::loadFailed(in(code)); }
QString CategoryCopyTexts::notOwner(const QString& code) const { return CategoryCopyStrings::notOwner(in(code)); }
QString CategoryCopyTexts::noTarget(const QString& code) const { return CategoryStrings::selectWalletFirst(in(code)); }
QString CategoryCopyTexts::planEmpty(const QString& code) const { return CategoryCopyStrings::planEmpty(in(code)); }
QString CategoryCopyTexts::nothingToAdd(const QString& code) const { return CategoryCopyStrings::nothingToAdd(in(code)); }

// Copying outranks the count, so the progress text stays whatever is selected. Otherwise 0
// selected asks for a choice, and 3 selected gives the text with the number 3.
QString CategoryCopyTexts::copyButton(bool copying, int selected, const QString& code) const {
    if (copying) return CategoryCopyStrings::copying(in(code));
    if (selected == 0) return CategoryCopyStrings::selectCategories(in(code));
    return CategoryCopyStrings::copyCount(selected, in(code));
}

QString CategoryCopyTexts::walletCategoryCount(int count, const QString& code) const {
    return CategoryCopyStrings::walletCategoryCount(count, in(code));
}

// With 2 missing, a category that already has a counterpart in the target reads as gaining 2
// subcategories, while one still to be created reads as coming with 2.
QString CategoryCopyTexts::lineNote(bool hasTarget, int missing, const QString& code) const {
    if (missing == 0) return {};
    return hasTarget ? CategoryCopyStrings::addsMissingSubcategories(missing, in(code))
                     : CategoryCopyStrings::withSubcategories(missing, in(code));
}

QString CategoryCopyTexts::walletName(const QString& name, const QString& code) const {
    return name.isEmpty() ? AppStrings::wallet(in(code)) : name;
}
