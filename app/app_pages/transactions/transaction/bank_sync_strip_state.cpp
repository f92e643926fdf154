/*
 * Keeps the active bank connections of the selected wallets and checks them for new transactions
 * on request. _loadBankConns() fills the list, which decides both visibility and the freshness
 * label. _syncBankConnections() walks that list, collects each result in a BankCheckOutcome, shows
 * its message and then reloads the list for the new sync times. Both do nothing while the remote
 * flag is off.
 */
#include "app_pages/transactions/transaction/bank_sync_strip_state.h"

#include <QPointer>

#include "app_pages/transactions/transaction/bank_check_outcome.h"
#include "app_state.h"
#include "kivo/custom_functions/date_time_format.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "l10n/bank_connect_strings.h"
#include "l10n/bank_strip_strings.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/bank_connection_repository.h"
#include "repositories/repository_registry.h"
#include "services/bank_sync/bank_sync_service.h"

namespace {

const QString kTag = QStringLiteral("[TxnPage]");

// Read again at each call, so a changed flag counts from the next load or check on.
bool bankSyncEnabled() { return getRemoteConfigBool(QStringLiteral("bankSyncEnabled")); }

}  // namespace

BankSyncStripState::BankSyncStripState(QObject* parent) : QObject(parent) {}

std::optional<QDateTime> BankSyncStripState::latestSync() const {
    std::optional<QDateTime> latest;
    for (const BankConnectionRow& row : _bankConns) {
        const std::optional<QDateTime> synced = row.lastSync();
        // Connections that have never synced are passed over; the first one with a time starts the
        // comparison.
        if (synced && (!latest || *synced > *latest)) latest = synced;
    }
    return latest;
}

QString BankSyncStripState::label() const {
    // A running check takes precedence over the last sync time.
    if (_bankSyncing) return BankConnectStrings::syncingNow();
    const std::optional<QDateTime> latest = latestSync();
    if (!latest) return BankStripStrings::bankConnected();
    const FFLocalizations l = FFLocalizations::of();
    return BankStripStrings::bankUpdated(dateTimeFormat(QStringLiteral("relative"), latest, l.languageCode()), l);
}

QString BankSyncStripState::checkText() const { return BankStripStrings::checkBank(); }

QCoro::Task<void> BankSyncStripState::_loadBankConns() {
    if (!bankSyncEnabled()) co_return;
    const QList<qint64> wallets = FFAppState::instance().currentWalletIdList();
    // With no wallet selected nothing is asked and the present list stays.
    if (wallets.isEmpty()) co_return;
    QPointer<BankSyncStripState> self(this);
    try {
        QList<BankConnectionRow> rows = co_await RepositoryRegistry::instance().bankConnections().activeForWallets(wallets);
        if (!self) co_return;
        _bankConns = std::move(rows);
        emit changed();
    } catch (...) {
        logLine(kTag, QStringLiteral("bank connection lookup failed: ") + exceptionText(std::current_exception()));
    }
}

void BankSyncStripState::checkBank() { startTask(_syncBankConnections(), kTag); }

QCoro::Task<void> BankSyncStripState::_syncBankConnections() {
    if (_bankSyncing || !bankSyncEnabled()) co_return;
    QPointer<BankSyncStripState> self(this);
    // A press before the list has arrived loads it first; if it is still empty afterwards, the
    // check ends without a message.
    if (_bankConns.isEmpty()) co_await _loadBankConns();
    if (!self || _bankConns.isEmpty()) co_return;
    _bankSyncing = true;
    emit changed();
    BankCheckOutcome outcome;
    // One after another: the backend counts each connection's checks.
    for (const BankConnectionRow& row : QList<BankConnectionRow>(_bankConns)) {
        // The try sits inside the loop, so one failing connection is counted and the next is still
        // checked. The loop runs over a copy of the list, which a reload during a wait cannot
        // disturb.
        try {
            const BankIncrementalSync sync = co_await BankSyncService::sync(row.id());
            if (sync.skipped) logLine(kTag, QStringLiteral("sync skipped for %1: %2").arg(row.id()).arg(*sync.skipped));
            outcome.add(sync);
        } catch (...) {
            logLine(kTag, QStringLiteral("bank sync failed for %1: %2").arg(row.id()).arg(exceptionText(std::current_exception())));
            outcome.addFailure();
        }
        // When the strip goes away, the remaining connections are not checked.
        if (!self) co_return;
    }
    showAppSnackBar(outcome.message());
    // Reloaded while _bankSyncing is still set, so the label goes from syncing straight to the new
    // time and does not flash the old one.
    co_await _loadBankConns();
    if (!self) co_return;
    _bankSyncing = false;
    emit changed();
}
