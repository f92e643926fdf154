#pragma once

#include <QList>
#include <QStringList>

#include "app_pages/home/overview_section/overview_rows.h"
#include "backend/supabase/database/tables/wallet_view_with_members.h"

// The period's figures over the selected wallets, in the totals currency. A row counts
// towards transfer in or out by its wallet ids alone, so a transfer between two
// selected wallets cancels out.
struct OverviewFigures {
    double income = 0;
    double expense = 0;
    double transferIn = 0;
    double transferOut = 0;
    // The selected wallets' initial balances, whatever the period.
    double openingBalance = 0;
    // The opening balance for all time, else 0; plus income and transfer in, minus
    // expense and transfer out.
    double netChange = 0;
    // Wallet currencies whose initial balance had no rate and was left out.
    QStringList currenciesWithoutRate;

    double netTransfer() const { return transferIn - transferOut; }
};

OverviewFigures overviewFigures(const OverviewRows& rows, const QList<WalletViewWithMembersRow>& wallets,
                                const QList<qint64>& selectedWalletIds, bool allTime, bool walletsCombined);
