#pragma once

#include <QList>
#include <QPointer>
#include <functional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// A tap on a home wallet card, in the app state's selection. In single-wallet mode the
// tapped wallet becomes the only one; in multiple-wallet mode it joins the selection
// (after the mixed-currency note when its currency differs) or, when selected, leaves
// it. A locked wallet joins only after the device's check; leaving asks nothing.
// `rebuild` is called after every step that changed the app state; `context` gone
// means the page closed and nothing is shown any more.
QCoro::Task<void> tapHomeWalletCard(QList<WalletViewWithMembersRow> wallets, int index, QPointer<QObject> context,
                                    std::function<void()> rebuild);

// Whether the card hides its amount: a locked wallet not opened in this run.
bool walletAmountHidden(const WalletViewWithMembersRow& wallet);
