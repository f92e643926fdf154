/*
 * Compares texts looked up through the string classes with an expected JSON file, language by
 * language. Each table entry wraps one lookup expression, and the single test hands the whole
 * table and the path of the JSON file to expectTextsAsBuilt. Adding a text to the check therefore
 * takes an entry here and its expected texts in that file.
 */
#include <gtest/gtest.h>

#include "l10n/ai_connect_strings.h"
#include "l10n/back_tap_strings.h"
#include "l10n/budget_ai_strings.h"
#include "l10n/markdown_strings.h"
#include "l10n/reminder_strings.h"
#include "texts_as_built.h"

// The texts of these features come from the catalogue; the expected texts were taken,
// in every language, from the code that held them before they moved. Values holding
// "%" must come out as written.
namespace {

// The expressions name l, which this file never declares, so they make sense only inside
// TEXT_AS_BUILT. The two entries with an argument carry "%1", "%2" and "%25" on purpose: filling a
// template by chained QString::arg calls would let a later call replace a marker inside a value
// already inserted.
const TextAsBuiltCase kCases[] = {
    TEXT_AS_BUILT(ReminderStrings::notificationsUnavailable(l)),
    TEXT_AS_BUILT(MarkdownStrings::openLinkTitle(l)),
    TEXT_AS_BUILT(MarkdownStrings::openLinkMessage(QStringLiteral("https://example.test/a?b=50%25&c=%1"), l)),
    TEXT_AS_BUILT(MarkdownStrings::openLinkConfirm(l)),
    TEXT_AS_BUILT(AiConnectStrings::title(l)),
    TEXT_AS_BUILT(AiConnectStrings::intro(l)),
    TEXT_AS_BUILT(AiConnectStrings::copyLinkTitle(l)),
    TEXT_AS_BUILT(AiConnectStrings::addToAppTitle(l)),
    TEXT_AS_BUILT(AiConnectStrings::addToAppBody(l)),
    TEXT_AS_BUILT(AiConnectStrings::signInTitle(l)),
    TEXT_AS_BUILT(AiConnectStrings::signInBody(l)),
    TEXT_AS_BUILT(AiConnectStrings::linkCopied(l)),
    TEXT_AS_BUILT(BackTapStrings::intro(l)),
    TEXT_AS_BUILT(BackTapStrings::shortcutReadyTitle(l)),
    TEXT_AS_BUILT(BackTapStrings::shortcutReadyBody(l)),
    TEXT_AS_BUILT(BackTapStrings::openShortcuts(l)),
    TEXT_AS_BUILT(BackTapStrings::addToLibraryTitle(l)),
    TEXT_AS_BUILT(BackTapStrings::addToLibraryBody(l)),
    TEXT_AS_BUILT(BackTapStrings::turnOnTitle(l)),
    TEXT_AS_BUILT(BackTapStrings::turnOnBody(l)),
    TEXT_AS_BUILT(BackTapStrings::tryItTitle(l)),
    TEXT_AS_BUILT(BackTapStrings::tryItBody(l)),
    TEXT_AS_BUILT(BackTapStrings::note(l)),
    TEXT_AS_BUILT(BackTapStrings::shortcutsUnavailable(l)),
    TEXT_AS_BUILT(BudgetAiStrings::failureTitle(l)),
    TEXT_AS_BUILT(BudgetAiStrings::failureMessage(QStringLiteral("help@example.test %2"), l)),
    TEXT_AS_BUILT(BudgetAiStrings::dismiss(l)),
    TEXT_AS_BUILT(BudgetAiStrings::manualEntry(l)),
    TEXT_AS_BUILT(BudgetAiStrings::skip(l)),
    TEXT_AS_BUILT(BudgetAiStrings::wantsSuffix(l)),
    TEXT_AS_BUILT(BudgetAiStrings::needsSuffix(l)),
};

}  // namespace

TEST(CatalogueTexts, EveryLanguageKeepsTheTextsTheCodeHeld) {
    // DOVRA_SOURCE_DIR has to be a string literal, because it is joined to the path at compile
    // time.
    expectTextsAsBuilt(kCases, QStringLiteral(DOVRA_SOURCE_DIR "/tests/l10n/catalogue_texts_expected.json"));
}
