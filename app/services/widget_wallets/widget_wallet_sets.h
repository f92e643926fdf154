#pragma once

#include <QList>
#include <QString>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// The wallets the home-screen widgets may show, and the set the widget's "all wallets"
// row covers.
namespace WidgetWallets {

// The user's wallets that are neither deleted nor archived, in the user's order, each id
// once; empty without a user.
QCoro::Task<QList<WalletViewWithMembersRow>> activeWallets(QString userId);
// Whether the unlocked wallets use more than one currency (a missing code counts as one).
bool hasMixedCurrencies(const QList<WalletViewWithMembersRow>& wallets);
// The currency of the "all wallets" row: the app's shown currency, else the current
// wallet's as the list has it, else the current wallet's own.
QString allWalletsCurrency(const QList<WalletViewWithMembersRow>& wallets, const QString& shownCurrencyCode,
                           qint64 currentWalletId, const QString& currentWalletCode);
// The unlocked wallets in that currency.
QList<WalletViewWithMembersRow> allWalletsSet(const QList<WalletViewWithMembersRow>& wallets,
                                              const QString& currency);
// The wallet with that id unless it is locked.
std::optional<WalletViewWithMembersRow> _usable(const QList<WalletViewWithMembersRow>& wallets, qint64 walletId);

}  // namespace WidgetWallets
