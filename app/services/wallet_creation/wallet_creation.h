#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/current_wallet_struct.h"
#include "backend/supabase/database/tables/wallet.h"

// What a new wallet is made of.
struct NewWallet {
    // The wallet row's columns; its owner is the signed-in user.
    QJsonObject walletValues;
    // The categories chosen for it, in creation order; uncategorised titles among them
    // are left to the seeding, which makes the wallet's own.
    QList<CategoryDataStruct> expenseCategories;
    QList<CategoryDataStruct> incomeCategories;
    QString uncategorisedTitle;
    QString userId;
    // Written to the user's profile once the wallet is complete; empty: no write.
    QJsonObject profileValues;
    // How the app state holds the wallet once it is current (its id is filled in).
    CurrentWalletStruct current;
};

// Making a wallet: the row, its categories, then the profile, in that order, and last
// the app state, which then shows the wallet as the current and only selected one. A
// failure is thrown after what was written stays; the wallet's row is kept, so the next
// run completes that wallet (only missing categories are added) instead of making a
// second one. One instance per wallet being made: a page keeps it while it lives.
class WalletCreation {
public:
    QCoro::Task<WalletRow> create(NewWallet wallet);
    // The row written by an earlier run, once there is one.
    const std::optional<WalletRow>& createdWallet() const { return created_; }

private:
    std::optional<WalletRow> created_;
};

// The app state takes the wallet as its current one: the wallet record, the main
// currency, the only selected wallet (id and name together) and, for the Vietnamese
// dong, the amount format that currency is written in. Listeners are told once.
void makeCreatedWalletCurrent(CurrentWalletStruct wallet, qint64 walletId);

// The currency picked for the wallet being made, "USD" and "$" where missing.
CurrencyDataStruct pickedWalletCurrency();

// After a wallet is made its choices go: the selected categories and the currency
// picked for it.
void clearWalletCreationChoices();
