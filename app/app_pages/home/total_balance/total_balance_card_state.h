#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "app_pages/home/total_balance/amount_line.h"
#include "kivo/util/stream.h"

// The home page's total balance and savings card: the balances of the wallets that are
// not credit cards and the user's savings goals, each summed per currency on a line of
// its own, each hidden by its display switch. The savings goals are read when the card
// opens, when the page asks (back on top, a pull) and after the app's own writes of
// entries or goals, never at a plain redraw.
class TotalBalanceCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(bool showBalance READ showBalance NOTIFY changed)
    Q_PROPERTY(bool showSavings READ showSavings NOTIFY changed)
    // buildAmountRow's lines.
    Q_PROPERTY(QVariantMap balanceRow READ balanceRow NOTIFY changed)
    Q_PROPERTY(QVariantMap savingsRow READ savingsRow NOTIFY changed)

public:
    explicit TotalBalanceCardState(QObject* parent = nullptr);

    // The wallets whose balances may show (those whose amounts are not hidden).
    void setWallets(QList<WalletViewWithMembersRow> wallets);
    // Reads the savings goals again; a failed read hides the savings line.
    void reloadSavings();

    bool shown() const { return showBalance() || showSavings(); }
    bool showBalance() const;
    bool showSavings() const;
    QVariantMap balanceRow() const;
    QVariantMap savingsRow() const;
    int savingsReads() const { return savingsReads_; }

signals:
    void changed();

private:
    QCoro::Task<void> readSavings(int generation);

    AmountLine balance_;
    AmountLine savings_;
    int savingsReads_ = 0;
    int generation_ = 0;
    std::optional<Subscription<int>> inputWrites_;
    std::optional<Subscription<int>> savingsWrites_;
};
