#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/bank_connection.h"

// The transactions tab's one-line bank strip for wallets synced through the bank
// functions: how fresh the bank data is and "Check bank", which asks for new bank
// transactions of every active connection of the wallets on view, one after another,
// and tells the outcome in one message. Switched by the remote flag bankSyncEnabled.
class BankSyncStripState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the transactions tab")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
    Q_PROPERTY(QString label READ label NOTIFY changed)
    Q_PROPERTY(QString checkText READ checkText CONSTANT)
public:
    explicit BankSyncStripState(QObject* parent = nullptr);

    bool visible() const { return !_bankConns.isEmpty(); }
    bool syncing() const { return _bankSyncing; }
    QString label() const;
    QString checkText() const;
    const QList<BankConnectionRow>& connections() const { return _bankConns; }
    // The latest last_sync of the connections; none before the first sync.
    std::optional<QDateTime> latestSync() const;

    // The selected wallets' active connections; a failure is logged and keeps the list.
    QCoro::Task<void> _loadBankConns();
    Q_INVOKABLE void checkBank();
    QCoro::Task<void> _syncBankConnections();

signals:
    void changed();

private:
    QList<BankConnectionRow> _bankConns;
    bool _bankSyncing = false;
};
