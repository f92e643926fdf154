#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/bank_connection.h"
#include "services/bank_sync/bank_sync_replies.h"

// A wallet's bank connect sheet: the wallet's connections as tiles with their actions
// (sync now, import past transactions, reconnect, disconnect), the link of a first
// account (the bank's page, the account picker, the category review, the confirm) and
// the history backfill that follows. One bank account per wallet: a new link is offered only while the
// wallet has none. Every bank call goes through BankSyncService and ends within its
// time-out, so no busy flag stays set.
class WalletBankConnectWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("opened through showWalletBankConnect")
    Q_PROPERTY(QVariantList tiles READ tiles NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(bool backfilling READ backfilling NOTIFY changed)
    Q_PROPERTY(QString backfillText READ backfillText NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString syncMessage READ syncMessage NOTIFY changed)
    Q_PROPERTY(bool anySyncing READ anySyncing NOTIFY changed)
    // The fixed texts of the sheet and its tiles, by name.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY changed)
public:
    static constexpr int kResumeWindowDays = 7;
    static constexpr int kDisconnectPolls = 10;
    static constexpr int kDisconnectPollMs = 3000;

    WalletBankConnectWidgetState(qint64 walletId, std::optional<QString> walletName,
                                 std::optional<BankLinkAccounts> pendingLink, QObject* parent = nullptr);

    QVariantList tiles() const;
    bool loading() const { return _loading; }
    bool busy() const { return _busy; }
    bool backfilling() const { return _backfillingId.has_value(); }
    QString backfillText() const;
    QString subtitle() const;
    QString syncMessage() const { return _syncMessage.value_or(QString()); }
    bool anySyncing() const { return _syncingId.has_value(); }
    QVariantMap texts() const;
    const QList<BankConnectionRow>& connections() const { return _connections; }

    // What the sheet starts when first shown: the load, or the link already in hand.
    Q_INVOKABLE void start();
    Q_INVOKABLE void connectBank();
    Q_INVOKABLE void syncNow(qint64 connectionId);
    Q_INVOKABLE void importNow(qint64 connectionId);
    Q_INVOKABLE void reconnect(qint64 connectionId);
    Q_INVOKABLE void disconnectBank(qint64 connectionId);

    QCoro::Task<void> _load();
    QCoro::Task<void> _finishLink();
    QCoro::Task<void> _connect(std::optional<BankLinkAccounts> linked = std::nullopt,
                               std::optional<qint64> reconnectId = std::nullopt);
    QCoro::Task<void> _runBackfill(qint64 connectionId);
    QCoro::Task<void> _syncNow(qint64 connectionId);
    QCoro::Task<void> _importNow(qint64 connectionId);
    QCoro::Task<void> _disconnect(qint64 connectionId);
    // The category review before a history import: true only for "Start import"; false
    // also when the sheet closed while the review was loading.
    QCoro::Task<bool> _reviewCategories();

    // How the sheet waits between the polls of a removal; tests shorten it.
    static std::function<QCoro::Task<void>(int milliseconds)>& pollDelay();

signals:
    void changed();

private:
    // The sheet is still open: its state lives until its dialog has closed.
    bool mounted() const;
    void update(const std::function<void()>& change);
    QCoro::Task<std::optional<BankLinkAccounts>> obtainLink(std::optional<BankLinkAccounts> linked,
                                                            std::optional<qint64> reconnectId);
    void resumeBackfill();
    bool listed(qint64 connectionId) const;
    void _toast(const QString& message);

    qint64 walletId_;
    std::optional<QString> walletName_;
    std::optional<BankLinkAccounts> pendingLink_;
    bool started_ = false;

    QList<BankConnectionRow> _connections;
    bool _loading = true;
    bool _busy = false;
    std::optional<int> _backfillImported;
    // The connection whose history is being brought in.
    std::optional<qint64> _backfillingId;
    bool _autoBackfillStarted = false;
    std::optional<qint64> _syncingId;
    std::optional<QString> _syncMessage;
};
