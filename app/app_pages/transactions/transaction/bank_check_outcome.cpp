/*
 * Adds up the results of one or more bank checks and turns them into a single message, in which a
 * reached daily cap outranks imported transactions and those outrank a wait.
 */
#include "app_pages/transactions/transaction/bank_check_outcome.h"

#include "l10n/bank_connect_strings.h"
#include "l10n/bank_strip_strings.h"

void BankCheckOutcome::add(const BankIncrementalSync& sync) {
    ++checked_;
    total_ += sync.imported;
    if (!sync.skipped) {
        anySynced_ = true;
        return;
    }
    if (sync.skipped == QStringLiteral("daily_cap")) capped_ = true;
    if (sync.skipped == QStringLiteral("too_soon")) longestWait_ = std::max(longestWait_, sync.retryAfterSeconds);
}

QString BankCheckOutcome::message() const {
    if (capped_) return BankStripStrings::usedTodaysChecks();
    if (anySynced_) {
        if (total_ == 0) return BankStripStrings::upToDate();
        if (total_ == 1) return BankStripStrings::oneFromBank();
        return BankStripStrings::manyFromBank(total_);
    }
    if (checked_ == 0 && failed_ > 0) return BankConnectStrings::couldNotReachBank();
    // Waits of 40 and 90 seconds pass on 90; with no wait of at least 1, 60 is used.
    return BankStripStrings::justChecked(longestWait_ >= 1 ? longestWait_ : 60);
}
