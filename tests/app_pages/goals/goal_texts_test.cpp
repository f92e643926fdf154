/*
 * Pins the wording of the debt, savings, loan and challenge texts in two ways. A table pairs text
 * calls with the arguments that matter: counts 0, 1 and 2, day numbers, amounts, names and values
 * containing percent signs. The first test hands the whole table and a JSON file of expected texts
 * to the shared checker. The second test does not use the table: it builds localizations for codes
 * outside the catalogue and compares two representative texts with what English gives.
 */
#include <gtest/gtest.h>

#include "app_pages/goals/challenges/challenge_detail_strings.h"
#include "app_pages/goals/challenges/challenge_invitation_strings.h"
#include "app_pages/goals/challenges/challenge_strings.h"
#include "app_pages/goals/common/goal_strings.h"
#include "app_pages/goals/debts/debt_strings.h"
#include "app_pages/goals/loans/loan_strings.h"
#include "app_pages/goals/savings/savings_record_strings.h"
#include "app_pages/goals/savings/savings_strings.h"
#include "texts_as_built.h"

// The goal kinds' texts that take a value come from the catalogue. The expected texts
// were taken, in every language, from the code that built them by concatenation
// before the texts moved to the catalogue; they must come out to the character: counts
// of none, one and two (the forms), numbers, and values holding "%" that must not be
// read as placeholders.
namespace {

// One entry stands for one call with fixed arguments, and the localizations object inside it must
// be spelled l, a name this file never declares itself. Texts that depend on a count appear with
// 0, 1 and 2, so a wrong choice of form shows up at the boundary between them. Values such as "%1
// %2" or "%2%1" catch a text filled in by successive replacements: if the date "%1 %2" went in
// first, a later replacement for the number would land inside the date instead of in the sentence.
// A changed argument also needs its expected text changed.
const TextAsBuiltCase kCases[] = {
    TEXT_AS_BUILT(DebtStrings::deleteDebtsTitle(0, l)),
    TEXT_AS_BUILT(DebtStrings::deleteDebtsTitle(1, l)),
    TEXT_AS_BUILT(DebtStrings::deleteDebtsTitle(2, l)),
    TEXT_AS_BUILT(DebtStrings::deleteDebtsText(0, l)),
    TEXT_AS_BUILT(DebtStrings::deleteDebtsText(1, l)),
    TEXT_AS_BUILT(DebtStrings::deleteDebtsText(2, l)),
    TEXT_AS_BUILT(DebtStrings::daysLeft(1, l)),
    TEXT_AS_BUILT(DebtStrings::daysLeft(12, l)),
    TEXT_AS_BUILT(DebtStrings::clearedLine(QStringLiteral("$1,000"), l)),
    TEXT_AS_BUILT(DebtStrings::clearedLine(QStringLiteral("50% %1"), l)),
    TEXT_AS_BUILT(DebtStrings::currencyMismatchMessage(l)),
    TEXT_AS_BUILT(DebtStrings::legMessageIn(QStringLiteral("Car %1 100%"), l)),
    TEXT_AS_BUILT(DebtStrings::legMessageOut(QStringLiteral("1,000"), l)),
    TEXT_AS_BUILT(DebtStrings::debtGoneTitle(l)),
    TEXT_AS_BUILT(DebtStrings::debtGoneMessage(l)),
    TEXT_AS_BUILT(SavingsStrings::daysLeft(1, l)),
    TEXT_AS_BUILT(SavingsStrings::daysLeft(30, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsTitle(0, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsTitle(1, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsTitle(2, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsText(0, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsText(1, l)),
    TEXT_AS_BUILT(SavingsStrings::deleteGoalsText(2, l)),
    TEXT_AS_BUILT(GoalStrings::removeQuestion(QStringLiteral("Holiday 100%"), l)),
    TEXT_AS_BUILT(GoalStrings::removeQuestion(QStringLiteral("%2%1"), l)),
    TEXT_AS_BUILT(GoalStrings::currencyMismatchTitle(l)),
    TEXT_AS_BUILT(GoalStrings::currencyMismatchMessage(l)),
    TEXT_AS_BUILT(GoalStrings::legMessageIn(l)),
    TEXT_AS_BUILT(GoalStrings::legMessageOut(l)),
    TEXT_AS_BUILT(SavingsRecordStrings::goalGoneTitle(l)),
    TEXT_AS_BUILT(SavingsRecordStrings::goalGoneMessage(l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansTitle(0, l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansTitle(1, l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansTitle(2, l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansText(0, l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansText(1, l)),
    TEXT_AS_BUILT(LoanStrings::deleteLoansText(2, l)),
    TEXT_AS_BUILT(ChallengeStrings::daysLeftToEnd(5, l)),
    TEXT_AS_BUILT(ChallengeStrings::daysTo(42, QStringLiteral("Mar 5, 2026"), l)),
    TEXT_AS_BUILT(ChallengeStrings::daysTo(1, QStringLiteral("%1 %2"), l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteTitle(0, l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteTitle(1, l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteTitle(2, l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteText(0, l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteText(1, l)),
    TEXT_AS_BUILT(ChallengeStrings::deleteText(2, l)),
    TEXT_AS_BUILT(ChallengeStrings::leaveLine(0, l)),
    TEXT_AS_BUILT(ChallengeStrings::leaveLine(1, l)),
    TEXT_AS_BUILT(ChallengeStrings::leaveLine(2, l)),
    TEXT_AS_BUILT(ChallengeStrings::keptLine(0, l)),
    TEXT_AS_BUILT(ChallengeStrings::keptLine(1, l)),
    TEXT_AS_BUILT(ChallengeStrings::keptLine(2, l)),
    TEXT_AS_BUILT(ChallengeStrings::unnamedMember(l)),
    TEXT_AS_BUILT(ChallengeStrings::pickEndDate(l)),
    TEXT_AS_BUILT(ChallengeDetailStrings::transferredFrom(QStringLiteral("Main %1"), l)),
    TEXT_AS_BUILT(ChallengeDetailStrings::endedTitle(l)),
    TEXT_AS_BUILT(ChallengeDetailStrings::endedMessage(l)),
    TEXT_AS_BUILT(ChallengeDetailStrings::loadFailed(l)),
    TEXT_AS_BUILT(ChallengeDetailStrings::notFound(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::inviterLine(QStringLiteral("Ann 50%"), l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::inviterLine(QStringLiteral("%1"), l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::joinedTitle(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::joinedMessage(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::alreadyMemberTitle(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::alreadyMemberMessage(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::invalidLinkTitle(l)),
    TEXT_AS_BUILT(ChallengeInvitationStrings::invalidLinkMessage(l)),
};

}  // namespace

// Adding an entry to the table is not enough on its own, since the expected wording lives in the
// JSON file and the two have to be kept in step. A deliberate change of wording likewise belongs
// in both the catalogue and that file.
TEST(GoalTexts, EveryLanguageKeepsTheTextsTheCodeBuilt) {
    // The path is joined to DOVRA_SOURCE_DIR by the preprocessor, so that macro has to be a plain
    // string literal; a variable would not compile here.
    expectTextsAsBuilt(kCases, QStringLiteral(DOVRA_SOURCE_DIR "/tests/app_pages/goals/goal_texts_expected.json"));
}

// A language code the catalogue does not know reads English, as the texts in code did.
TEST(GoalTexts, UnknownLanguageReadsEnglish) {
    // The reference is built from the same catalogue rather than from literals, so rewording the
    // English text does not break this test; only a difference between the fallback and English
    // does.
    const FFLocalizations english(FFLocalizations::createLocale(QStringLiteral("en")));
    // One code is a regional spelling of English and the other a different language altogether, so
    // neither a near match nor a complete miss may end in an empty or foreign text.
    for (const char* code : {"en_US", "de"}) {
        const FFLocalizations other(FFLocalizations::createLocale(QLatin1String(code)));
        // A count of 2 makes the fallback go through the choice of a plural form as well, not just
        // the lookup of a fixed sentence. The streamed code tells which of the two locales failed.
        EXPECT_EQ(DebtStrings::deleteDebtsText(2, other), DebtStrings::deleteDebtsText(2, english)) << code;
        // This text takes two values, the number 3 and the date, so the fallback has to fill both
        // in the same places as English.
        EXPECT_EQ(ChallengeStrings::daysTo(3, QStringLiteral("May 1"), other),
                  ChallengeStrings::daysTo(3, QStringLiteral("May 1"), english))
            << code;
    }
}
