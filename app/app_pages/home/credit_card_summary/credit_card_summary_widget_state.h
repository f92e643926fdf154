#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/wallet_view_with_members.h"

// The credit-card summary under the home wallet cards: one box per card the home page
// hands in (selected, unlocked credit wallets with a limit), with what is owed, what
// is still available, the next due date or this cycle's payment, and Pay, which opens
// the move-money sheet preset to a transfer into the card and logs both legs in the
// chat history.
//
// Each card's last payment is looked up once per (wallet, incoming transfer total): a
// rebuild reuses the lookup, and a new payment changes the total, which looks again.
class CreditCardSummaryWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the home page")
    // [{id, name, showName, hasBadge, month, day, settled, mainText, statusText,
    //   border ("error", "warning" or "normal"), showPay, paying}]
    Q_PROPERTY(QVariantList cards READ cards NOTIFY cardsChanged)
    Q_PROPERTY(QString payText READ payText NOTIFY cardsChanged)

public:
    explicit CreditCardSummaryWidgetState(QObject* parent = nullptr);

    // The cards to show in this order, and every wallet of the home page (the choices of
    // the payment sheet).
    void setWallets(QList<WalletViewWithMembersRow> creditCards, QList<WalletViewWithMembersRow> allWallets);

    QVariantList cards() const;
    QString payText() const;

    Q_INVOKABLE void payCard(int index);
    // Ends when the sheet has closed and the chat rows are written.
    QCoro::Task<void> _payCard(WalletViewWithMembersRow card);

    // The cached lookup's answer; none while it runs or when there was no payment.
    std::optional<QDateTime> _lastPaymentFor(const WalletViewWithMembersRow& card);
    // Lookups started so far (each key once).
    int lookupsStarted() const { return lookupsStarted_; }

signals:
    void cardsChanged();

private:
    struct Lookup {
        bool done = false;
        std::optional<QDateTime> date;
    };
    QCoro::Task<void> lookUp(QString key, qint64 walletId);
    QVariantMap cardEntry(const WalletViewWithMembersRow& card, const QDateTime& today) const;

    QList<WalletViewWithMembersRow> creditCards_;
    QList<WalletViewWithMembersRow> allWallets_;
    QHash<QString, Lookup> lastPayments_;
    int lookupsStarted_ = 0;
    std::optional<qint64> payingCardId_;
};
