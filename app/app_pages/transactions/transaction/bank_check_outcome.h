#pragma once

#include <QString>

#include "services/bank_sync/bank_sync_replies.h"

// What one "Check bank" across the wallets' connections came to, told in one message.
class BankCheckOutcome {
public:
    void add(const BankIncrementalSync& sync);
    // A connection whose check failed.
    void addFailure() { ++failed_; }
    // The daily cap wins; then the imported count of the connections that synced; then,
    // when every check failed, that the bank could not be reached; else when to try.
    QString message() const;

private:
    int total_ = 0;
    bool capped_ = false;
    bool anySynced_ = false;
    int longestWait_ = 0;
    int checked_ = 0;
    int failed_ = 0;
};
