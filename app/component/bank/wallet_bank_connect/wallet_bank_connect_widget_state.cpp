/*
 * Runs a wallet's bank sheet: linking, syncing, importing history and disconnecting are coroutines
 * that the view starts through plain methods. start() either finishes a link obtained beforehand
 * or loads the rows. The paths meet in _load, which refreshes _connections and may itself resume
 * an unfinished import. _busy keeps linking, arming an import and disconnecting apart, while
 * _syncingId and _backfillingId each admit one run of their kind. The sheet may close during a
 * co_await, so a coroutine checks its QPointer first and mounted() second before it goes on.
 */
#include "component/bank/wallet_bank_connect/wallet_bank_connect_widget_state.h"

#include <QPointer>
#include <QTimer>
#include <QUrl>

#include "component/bank/cas_link_web_view/bank_link_page.h"
#include "component/bank/wallet_bank_connect/bank_account_picker_state.h"
#include "component/bank/wallet_bank_connect/bank_connect_error_text.h"
#include "component/bank/wallet_bank_connect/bank_connection_tile.h"
#include "component/bank/wallet_bank_connect/category_review_state.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/presenter/view_dialog_request.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "l10n/app_strings.h"
#include "l10n/bank_connect_strings.h"
#include "l10n/bank_link_strings.h"
#include "repositories/bank_connection_repository.h"
#include "repositories/repository_registry.h"
#include "services/bank_sync/bank_sync_service.h"

namespace {

const QString kTag = QStringLiteral("[bank]");
const QUrl kPickerView(QStringLiteral("qrc:/qt/qml/Dovra/component/bank/wallet_bank_connect/BankAccountPicker.qml"));
const QUrl kReviewView(QStringLiteral("qrc:/qt/qml/Dovra/component/bank/wallet_bank_connect/CategoryReviewWidget.qml"));

}  // namespace

WalletBankConnectWidgetState::WalletBankConnectWidgetState(qint64 walletId, std::optional<QString> walletName,
                                                           std::optional<BankLinkAccounts> pendingLink, QObject* parent)
    : QObject(parent), walletId_(walletId), walletName_(std::move(walletName)), pendingLink_(std::move(pendingLink)) {}

// Returns a reference to one static function, so assigning to it changes the wait between polls
// for every sheet in the process.
std::function<QCoro::Task<void>(int)>& WalletBankConnectWidgetState::pollDelay() {
    static std::function<QCoro::Task<void>(int)> delay = [](int ms) { return delayMs(ms); };
    return delay;
}

// The state counts as mounted while its parent is a ViewDialogRequest that has not closed; with
// another parent, or none, it is unmounted and its toasts are dropped.
bool WalletBankConnectWidgetState::mounted() const {
    const auto* request = qobject_cast<ViewDialogRequest*>(parent());
    return request && !request->closed();
}

void WalletBankConnectWidgetState::update(const std::function<void()>& change) {
    // The change runs at once and before the signal, so callers may capture locals by reference
    // and the view reads the new values.
    change();
    emit changed();
}

void WalletBankConnectWidgetState::_toast(const QString& message) {
    if (mounted()) showAppSnackBar(message);
}

QVariantList WalletBankConnectWidgetState::tiles() const {
    QVariantList list;
    for (const BankConnectionRow& row : _connections) list.append(BankConnectionTile::forView(row, _syncingId, _backfillingId));
    return list;
}

QVariantMap WalletBankConnectWidgetState::texts() const {
    return {{QStringLiteral("title"), BankLinkStrings::title()},
            {QStringLiteral("continue"), AppStrings::continueAction()},
            {QStringLiteral("importingTitle"), BankConnectStrings::importingTitle()},
            {QStringLiteral("paused"), BankConnectStrings::paused()},
            {QStringLiteral("connected"), BankConnectStrings::connected()},
            {QStringLiteral("syncNow"), BankConnectStrings::syncNow()},
            {QStringLiteral("signInAgain"), BankConnectStrings::signInAgain()},
            {QStringLiteral("reconnect"), BankConnectStrings::reconnect()},
            {QStringLiteral("importOffer"), BankConnectStrings::importOffer()},
            {QStringLiteral("importPast"), BankConnectStrings::importPast()},
            {QStringLiteral("disconnect"), BankConnectStrings::disconnect()}};
}

QString WalletBankConnectWidgetState::subtitle() const {
    return _connections.isEmpty() ? BankConnectStrings::signInSubtitle() : BankConnectStrings::oneBankSubtitle();
}

QString WalletBankConnectWidgetState::backfillText() const {
    // The count is empty until the first progress report of a run, and the general text stands in
    // until then.
    return _backfillImported ? BankConnectStrings::importedSoFar(*_backfillImported)
                             : BankConnectStrings::importingInBackground();
}

bool WalletBankConnectWidgetState::listed(qint64 connectionId) const {
    for (const BankConnectionRow& row : _connections)
        if (row.id() == connectionId) return true;
    return false;
}

void WalletBankConnectWidgetState::start() {
    // The view is made again each time the sheet comes back from under a picker or a
    // review; only its first showing starts anything.
    if (started_) return;
    started_ = true;
    // After the sheet's first frame: the link flow opens its picker over the sheet, which
    // must not happen while the sheet itself is being shown.
    QTimer::singleShot(0, this, [this] {
        // With a pending link the rows are not loaded first; _connect loads them once the link is
        // through.
        if (pendingLink_) startTask(_finishLink(), kTag);
        else startTask(_load(), kTag);
    });
}

void WalletBankConnectWidgetState::connectBank() { startTask(_connect(), kTag); }
void WalletBankConnectWidgetState::syncNow(qint64 id) { startTask(_syncNow(id), kTag); }
void WalletBankConnectWidgetState::importNow(qint64 id) { startTask(_importNow(id), kTag); }
// The empty first argument makes obtainLink take the update link of this connection.
void WalletBankConnectWidgetState::reconnect(qint64 id) { startTask(_connect(std::nullopt, id), kTag); }
void WalletBankConnectWidgetState::disconnectBank(qint64 id) { startTask(_disconnect(id), kTag); }

QCoro::Task<void> WalletBankConnectWidgetState::_load() {
    QPointer<WalletBankConnectWidgetState> self(this);
    try {
        QList<BankConnectionRow> rows = co_await RepositoryRegistry::instance().bankConnections().liveForWallet(walletId_);
        if (!self || !mounted()) co_return;
        update([&] {
            _connections = std::move(rows);
            _loading = false;
        });
        resumeBackfill();
    } catch (...) {
        // The rows from the last good load stay in place, so a failed refresh does not empty the
        // sheet.
        logLine(kTag, QStringLiteral("load failed: ") + exceptionText(std::current_exception()));
        if (!self || !mounted()) co_return;
        update([&] { _loading = false; });
        // The detail is in the log; the user gets a text in their language.
        _toast(BankConnectStrings::loadFailed());
    }
}

// Looks for an import that was begun but not completed and carries it on. It runs after every
// successful _load, so it must be harmless to repeat.
void WalletBankConnectWidgetState::resumeBackfill() {
    if (_autoBackfillStarted) return;
    // The cast makes the whole product 64-bit, so a longer window could not overflow an int.
    const QDateTime cutOff = Clock::instance().nowUtc().addSecs(-qint64(kResumeWindowDays) * 24 * 3600);
    for (const BankConnectionRow& row : _connections) {
        const std::optional<QDateTime> created = row.createdAt();
        // A row qualifies when it is active, has a cursor but no completion time, and was created
        // after the cut-off; one created exactly at the cut-off is passed over.
        if (!BankConnectionTile::active(row) || !row.backfillCursor() || row.backfillCompletedAt() || !created ||
            created->toUTC() <= cutOff)
            continue;
        // Set before the task starts, because _runBackfill ends with a _load that comes back to
        // this method; the flag turns that inner call away.
        _autoBackfillStarted = true;
        // The pointer and the id are parameters, not captures: a coroutine copies its parameters
        // into its own frame, while captures would vanish with this temporary lambda at the first
        // suspension.
        startTask(
            [](QPointer<WalletBankConnectWidgetState> self, qint64 id) -> QCoro::Task<void> {
                co_await self->_runBackfill(id);
                if (self) self->_autoBackfillStarted = false;
            }(this, row.id()),
            kTag);
        // One import at a time: further rows that qualify wait for a later load.
        return;
    }
}

QCoro::Task<void> WalletBankConnectWidgetState::_finishLink() {
    QPointer<WalletBankConnectWidgetState> self(this);
    co_await _connect(pendingLink_);
    // If no connection is listed after the attempt, the sheet has nothing to show and closes
    // without a result.
    if (self && mounted() && _connections.isEmpty()) ViewDialogRequest::finishFor(this);
}

// Takes the accounts from the first source that applies: those already in hand, an update link for
// a reconnect, or a new link for the wallet. An empty result means the bank's page gave none.
QCoro::Task<std::optional<BankLinkAccounts>> WalletBankConnectWidgetState::obtainLink(
    std::optional<BankLinkAccounts> linked, std::optional<qint64> reconnectId) {
    if (linked) co_return linked;
    if (reconnectId) {
        const BankUpdateLink update = co_await BankSyncService::createUpdateLink(*reconnectId);
        co_return co_await loginAndExchange(QUrl(update.linkUrl), update.state);
    }
    const BankLinkStart start = co_await BankSyncService::createLink(walletId_);
    // A link left unconfirmed earlier comes back with its accounts, so the user need not log in at
    // the bank again.
    if (start.resumed) co_return start.resumed;
    co_return co_await loginAndExchange(QUrl(start.linkUrl.value_or(QString())), start.state);
}

// The whole link flow: obtain the accounts, let the user pick one, review the categories if
// history is wanted, confirm, reload, and start the import. Each early way out clears _busy while
// the sheet is still open, or its actions would stay blocked.
QCoro::Task<void> WalletBankConnectWidgetState::_connect(std::optional<BankLinkAccounts> linked,
                                                         std::optional<qint64> reconnectId) {
    if (_busy) co_return;
    QPointer<WalletBankConnectWidgetState> self(this);
    update([&] { _busy = true; });
    try {
        const std::optional<BankLinkAccounts> result = co_await obtainLink(std::move(linked), reconnectId);
        if (!self || !mounted()) co_return;
        if (!result) {
            update([&] { _busy = false; });
            co_return;
        }
        // A renewed login keeps the connection as it is, so there is no account to pick or
        // confirm; fresh rows are enough.
        if (result->isUpdate) {
            co_await _load();
            if (!self) co_return;
            update([&] { _busy = false; });
            _toast(BankConnectStrings::reconnected());
            co_return;
        }
        QList<BankAccountOption> selectable;
        for (const BankAccountOption& account : result->accounts)
            if (account.isSelectable()) selectable.append(account);
        // The picker starts with the first account chosen, so it must not be opened on an empty
        // list.
        if (selectable.isEmpty()) {
            update([&] { _busy = false; });
            _toast(BankConnectStrings::noAccounts());
            co_return;
        }
        auto* picker = new BankAccountPickerState(selectable, walletName_);
        const QVariant picked = co_await AppPresenter::instance().openView(kPickerView, picker);
        if (!self || !mounted()) co_return;
        // The answer is resolved against the same list the picker was given, not through `picker`,
        // which may be gone once its view has closed.
        const std::optional<BankAccountPickerState::Choice> choice = BankAccountPickerState::choiceFrom(selectable, picked);
        if (!choice) {
            // The link stays unconfirmed at the backend; the next link of this wallet resumes it.
            update([&] { _busy = false; });
            co_return;
        }
        // Dismissing the review still links the account, without its history.
        const bool importHistory = choice->importHistory && co_await _reviewCategories();
        if (!self || !mounted()) co_return;
        // The state belongs to the link the accounts came from and goes back with the choice, so
        // the backend can match the two.
        const std::optional<qint64> connection =
            co_await BankSyncService::confirm(choice->account, importHistory, result->state);
        if (!self || !mounted()) co_return;
        co_await _load();
        if (!self) co_return;
        _toast(BankConnectStrings::linked());
        // The _load above may have found the new row and started its import through
        // resumeBackfill; the flag avoids a second start. Without a connection id there is nothing
        // to run.
        if (connection && importHistory && !_autoBackfillStarted) startTask(_runBackfill(*connection), kTag);
        update([&] { _busy = false; });
    } catch (const BankSyncException& e) {
        // An error without a status is logged with 0.
        logLine(kTag, QStringLiteral("connect failed: %1 %2").arg(e.status().value_or(0)).arg(e.message()));
        if (!self) co_return;
        const bool stillConnected = e.isStillConnected();
        // current_exception() gives this error only inside the handler, so the text is made here.
        const QString text = bankConnectErrorText(std::current_exception());
        update([&] { _busy = false; });
        if (!mounted()) co_return;
        if (stillConnected) {
            // The rows are reloaded to bring the surviving connection into view. It is started as
            // a task because C++ allows no co_await inside a catch handler.
            startTask(_load(), kTag);
            _toast(BankConnectStrings::stillConnected());
        } else {
            _toast(text);
        }
    } catch (...) {
        logLine(kTag, QStringLiteral("connect threw: ") + exceptionText(std::current_exception()));
        if (!self) co_return;
        update([&] { _busy = false; });
        _toast(BankConnectStrings::connectFailed());
    }
}

QCoro::Task<void> WalletBankConnectWidgetState::_runBackfill(qint64 connectionId) {
    // One run at a time: a second would import the same history again.
    if (_backfillingId) co_return;
    QPointer<WalletBankConnectWidgetState> self(this);
    update([&] { _backfillingId = connectionId; });
    try {
        // Bound before the co_await: g++ 12 destroys a lambda written inside one twice,
        // which here would release the QPointer's shared count once too often.
        const auto onProgress = [self](int total) {
            // A report that arrives after the sheet has closed is dropped; the run itself is not
            // stopped by that.
            if (self && self->mounted()) self->update([&] { self->_backfillImported = total; });
        };
        co_await BankSyncService::runBackfill(connectionId, onProgress);
        // Reads the rows again while _backfillingId is still set, so the tile does not offer the
        // import in between.
        if (self && mounted()) co_await _load();
    } catch (...) {
        // Side work: a failed backfill resumes on the next opening within the week.
    }
    // Runs after success and failure alike; a leftover id would block every later import in this
    // sheet.
    if (self) update([&] {
        _backfillImported.reset();
        _backfillingId.reset();
    });
}

QCoro::Task<bool> WalletBankConnectWidgetState::_reviewCategories() {
    QPointer<WalletBankConnectWidgetState> self(this);
    // The pointer owns the review while it loads, so an early return or an exception frees it;
    // release() hands it over when the view opens.
    auto review = std::make_unique<CategoryReviewState>(walletId_);
    co_await review->load();
    if (!self || !mounted()) co_return false;
    const QVariant answer = co_await AppPresenter::instance().openView(kReviewView, review.release());
    // A dismissed review gives an empty QVariant, which reads as false, so history is imported
    // only after an explicit yes.
    co_return answer.toBool();
}

namespace {

// What a manual sync tells the user: `kept` stays in the sheet as _syncMessage, `toast` passes.
// outcomeOf fills exactly one of them.
struct SyncOutcome {
    std::optional<QString> kept;
    std::optional<QString> toast;
};

SyncOutcome outcomeOf(const BankIncrementalSync& sync) {
    if (sync.skipped == QStringLiteral("daily_cap")) return {BankConnectStrings::dailyLimit(), std::nullopt};
    // The backend's wait is used when it is positive, otherwise 60: a value of 45 gives 45, a
    // value of 0 gives 60.
    if (sync.skipped == QStringLiteral("too_soon"))
        return {std::nullopt, BankConnectStrings::justSynced(sync.retryAfterSeconds > 0 ? sync.retryAfterSeconds : 60)};
    if (sync.imported == 1) return {BankConnectStrings::oneAdded(), std::nullopt};
    if (sync.imported > 1) return {BankConnectStrings::manyAdded(sync.imported), std::nullopt};
    // Reached with nothing imported, also when the sync was skipped for a reason not matched
    // above.
    return {std::nullopt, BankConnectStrings::upToDate()};
}

}  // namespace

QCoro::Task<void> WalletBankConnectWidgetState::_syncNow(qint64 connectionId) {
    // One manual sync at a time for the whole sheet, whichever connection it is for.
    if (_syncingId) co_return;
    QPointer<WalletBankConnectWidgetState> self(this);
    update([&] {
        _syncingId = connectionId;
        _syncMessage.reset();
    });
    SyncOutcome outcome;
    try {
        outcome = outcomeOf(co_await BankSyncService::sync(connectionId));
    } catch (...) {
        logLine(kTag, QStringLiteral("manual sync failed: ") + exceptionText(std::current_exception()));
        // Kept in a local, since the reload that follows needs a co_await and so has to wait until
        // the handler is left.
        outcome = {BankConnectStrings::couldNotReachBank(), std::nullopt};
    }
    if (!self || !mounted()) co_return;
    co_await _load();
    if (!self || !mounted()) co_return;
    // The id is cleared only after the reload, so the tile goes from syncing straight to the new
    // time without showing the old one.
    update([&] {
        _syncingId.reset();
        _syncMessage = outcome.kept;
    });
    if (outcome.toast) _toast(*outcome.toast);
}

QCoro::Task<void> WalletBankConnectWidgetState::_importNow(qint64 connectionId) {
    if (_busy || _backfillingId) co_return;
    QPointer<WalletBankConnectWidgetState> self(this);
    // The co_await stands first so that the other checks see the state after the review. _busy is
    // not held during the review, so another action may have taken it meanwhile.
    if (!co_await _reviewCategories() || !self || !mounted() || _busy) co_return;
    update([&] { _busy = true; });
    try {
        co_await BankSyncService::armImport(connectionId);
        if (!self || !mounted()) co_return;
        co_await _load();
        if (!self || !mounted()) co_return;
        // As after a new link, the reload may already have started this import through
        // resumeBackfill.
        if (!_autoBackfillStarted) startTask(_runBackfill(connectionId), kTag);
    } catch (const BankSyncException& e) {
        logLine(kTag, QStringLiteral("arm import failed: %1 %2").arg(e.status().value_or(0)).arg(e.message()));
        if (self) _toast(e.message());
    } catch (...) {
        logLine(kTag, QStringLiteral("arm import threw: ") + exceptionText(std::current_exception()));
        if (self) _toast(BankConnectStrings::importFailed());
    }
    if (self && mounted()) update([&] { _busy = false; });
}

QCoro::Task<void> WalletBankConnectWidgetState::_disconnect(qint64 connectionId) {
    QPointer<WalletBankConnectWidgetState> self(this);
    const bool confirmed = co_await showAppConfirmDialog(
        BankConnectStrings::disconnect(), BankConnectStrings::disconnectTitle(),
        {.message = BankConnectStrings::disconnectMessage(), .cancelText = {}, .destructive = true});
    // The dialog leaves the sheet free for other actions, so _busy is checked after the answer and
    // not before the question.
    if (!confirmed || !self || !mounted() || _busy) co_return;
    update([&] { _busy = true; });
    try {
        const BankDisconnect answer = co_await BankSyncService::disconnect(connectionId);
        if (!self || !mounted()) co_return;
        // The bank's page is opened only with both a link and a state; any other answer is taken
        // as a finished disconnect.
        if (answer.otpRequired && answer.linkUrl && answer.state) {
            const std::optional<QString> page = co_await openBankLinkPage(QUrl(*answer.linkUrl), *answer.state, true);
            if (!self || !mounted()) co_return;
            co_await _load();
            if (!self || !mounted()) co_return;
            // No result from the page means the user left it; the rows are reloaded by then, so
            // the tile shows where the connection stands.
            if (!page) {
                _toast(BankConnectStrings::disconnectCancelled());
            } else {
                // The backend may still list the connection after the page is done, so the rows
                // are read again at intervals until it drops out or kDisconnectPolls loads have
                // passed. A failed load keeps the old rows and simply uses up one poll.
                if (listed(connectionId)) {
                    _toast(BankConnectStrings::almostDone());
                    for (int poll = 0; poll < kDisconnectPolls && listed(connectionId); ++poll) {
                        co_await pollDelay()(kDisconnectPollMs);
                        if (!self || !mounted()) co_return;
                        co_await _load();
                        if (!self || !mounted()) co_return;
                    }
                }
                // If the connection is still listed after the last poll, the earlier "almost done"
                // message is left to stand.
                if (!listed(connectionId)) _toast(BankConnectStrings::unlinked());
            }
        } else {
            co_await _load();
            if (self) _toast(BankConnectStrings::unlinked());
        }
    } catch (const BankSyncException& e) {
        logLine(kTag, QStringLiteral("disconnect failed: %1 %2").arg(e.status().value_or(0)).arg(e.message()));
        if (self) _toast(e.message());
    } catch (...) {
        // Any failure is told and clears the flag, so the tile's actions come back.
        logLine(kTag, QStringLiteral("disconnect threw: ") + exceptionText(std::current_exception()));
        if (self) _toast(BankConnectStrings::disconnectFailed());
    }
    if (self && mounted()) update([&] { _busy = false; });
}
