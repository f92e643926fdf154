#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/supabase/database/tables/finverse.h"

// The transactions tab's block of a wallet linked straight to a bank-data account:
// "Linked to", "Last sync" and the import button, shown while the current wallet has
// a link and one wallet is shown. The import runs behind the importing dialog.
class BankDataBlockState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("held by the transactions tab")
    Q_PROPERTY(bool visible READ visible NOTIFY changed)
    Q_PROPERTY(QString accountName READ accountName NOTIFY changed)
    Q_PROPERTY(QString lastSyncText READ lastSyncText NOTIFY changed)
    Q_PROPERTY(bool importing READ importing NOTIFY changed)
public:
    explicit BankDataBlockState(QObject* parent = nullptr);

    bool visible() const;
    QString accountName() const;
    QString lastSyncText() const;
    bool importing() const { return importing_; }
    const std::optional<QList<FinverseRow>>& rows() const { return _finverseRows; }
    std::optional<QDateTime> lastSync() const { return _finverseLastSync; }

    // One of the tab's start loads: the current wallet's links. A failure is logged and
    // leaves the block hidden.
    QCoro::Task<void> load();
    // The block's button; a second press while one runs does nothing.
    Q_INVOKABLE void importTransactions();
    QCoro::Task<void> _importBankTransactions();

signals:
    void changed();

private:
    std::optional<QList<FinverseRow>> _finverseRows;
    std::optional<QDateTime> _finverseLastSync;
    // The wallet the rows were loaded for; another current wallet loads its own.
    std::optional<qint64> loadedWallet_;
    bool importing_ = false;
};
