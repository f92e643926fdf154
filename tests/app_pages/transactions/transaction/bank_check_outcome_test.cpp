/*
 * Puts mixed results of several bank connections, failed calls included, into one BankCheckOutcome
 * and compares its single message with the expected text. A table drives it, and each row gets a
 * fresh outcome, so no result carries over to the next row.
 */
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/bank_check_outcome.h"
#include "l10n/bank_connect_strings.h"
#include "l10n/bank_strip_strings.h"

// The one message of a "Check bank" over several connections.
TEST(BankCheckOutcomeTest, OneMessageForEveryMixOfConnections) {
    // Carries a wait of an hour, yet the message expected for the cap names no time.
    const BankIncrementalSync capped{.imported = 0, .skipped = QStringLiteral("daily_cap"), .retryAfterSeconds = 3600};
    const auto imported = [](int n) { return BankIncrementalSync{.imported = n, .skipped = std::nullopt}; };
    const auto tooSoon = [](int s) {
        return BankIncrementalSync{.imported = 0, .skipped = QStringLiteral("too_soon"), .retryAfterSeconds = s};
    };
    // A connection that synced outranks one that was too soon, even with 0 imports. A given wait
    // of 0 seconds is told as 60.
    const struct {
        const char* name;
        std::vector<std::optional<BankIncrementalSync>> checks;  // none: the call failed
        QString message;
    } cases[] = {
        {"the cap wins over imports", {capped, imported(3)}, BankStripStrings::usedTodaysChecks()},
        {"the longest wait", {tooSoon(45), tooSoon(120)}, BankStripStrings::justChecked(120)},
        {"no wait given", {tooSoon(0)}, BankStripStrings::justChecked(60)},
        {"one synced, one too soon", {imported(0), tooSoon(30)}, BankStripStrings::upToDate()},
        {"one transaction", {imported(1)}, BankStripStrings::oneFromBank()},
        {"totals add up", {imported(2), imported(3)}, BankStripStrings::manyFromBank(5)},
        {"every call failed", {std::nullopt, std::nullopt}, BankConnectStrings::couldNotReachBank()},
        {"a failure beside a wait", {std::nullopt, tooSoon(20)}, BankStripStrings::justChecked(20)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BankCheckOutcome outcome;
        for (const auto& check : c.checks) {
            if (check) outcome.add(*check);
            else outcome.addFailure();
        }
        EXPECT_EQ(outcome.message(), c.message);
    }
    // The rows compare with the string functions themselves, so this literal is what pins the
    // English wording.
    EXPECT_EQ(BankStripStrings::manyFromBank(5), QStringLiteral("5 new transactions from your bank."));
}
