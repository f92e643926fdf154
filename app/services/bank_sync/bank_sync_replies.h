#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "services/bank_sync/bank_account_option.h"

// What the bank functions answer, one value per operation.

// The accounts a link produced, waiting for the user's choice.
struct BankLinkAccounts {
    QString state;  // the link's state token, which confirm sends back
    QList<BankAccountOption> accounts;
    // A renewed login of an existing connection: nothing to confirm.
    bool isUpdate = false;
};

// A link started, or one the backend already held for the wallet (`resumed`).
struct BankLinkStart {
    std::optional<QString> linkUrl;
    std::optional<BankLinkAccounts> resumed;
    QString state;
};

// The page that renews a connection's bank login.
struct BankUpdateLink {
    QString linkUrl;
    QString state;
};

// A removal; when the bank must confirm it, the page to show and its state.
struct BankDisconnect {
    std::optional<QString> linkUrl;
    bool otpRequired = false;
    std::optional<QString> state;
};

// The outcome of a manual sync.
struct BankIncrementalSync {
    int imported = 0;
    // Why nothing was synced: "daily_cap" or "too_soon"; none when it ran.
    std::optional<QString> skipped;
    int retryAfterSeconds = 0;
};

// One chunk of a history backfill.
struct BankBackfillChunk {
    bool done = false;
    int imported = 0;
};
