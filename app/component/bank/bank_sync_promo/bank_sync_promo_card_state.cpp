/*
 * Decides whether the bank connection card shows, and handles its tap and close. Each input setter
 * goes through inputsChanged(), which redraws and, after start(), may launch the connection
 * lookup. The card shows when that lookup found no active connection and _eligible() still holds,
 * so a snooze or a changed input hides it at the next refresh. The done flag and the snooze time
 * live in the app state and so are shared beyond this object.
 */
#include "component/bank/bank_sync_promo/bank_sync_promo_card_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "component/bank/wallet_bank_connect/wallet_bank_connect.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/exception_text.h"
#include "kivo/util/log.h"
#include "l10n/bank_promo_strings.h"
#include "platform/analytics/log_firebase_event.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/bank_connection_repository.h"
#include "repositories/repository_registry.h"
#include "services/connectivity/connectivity_service.h"

namespace {

const QString kTag = QStringLiteral("[bank]");

}  // namespace

BankSyncPromoCardState::BankSyncPromoCardState(QObject* parent) : QObject(parent) {}

void BankSyncPromoCardState::start() {
    started_ = true;
    inputsChanged();
}

void BankSyncPromoCardState::setWalletId(qint64 id) {
    walletId = id;
    inputsChanged();
}

void BankSyncPromoCardState::setCurrencyCode(const QString& code) {
    currencyCode = code;
    inputsChanged();
}

void BankSyncPromoCardState::setMultipleWalletMode(bool on) {
    multipleWalletMode = on;
    inputsChanged();
}

void BankSyncPromoCardState::setProfileCreatedAt(const QDateTime& at) {
    profileCreatedAt = at;
    inputsChanged();
}

void BankSyncPromoCardState::inputsChanged() {
    refresh();
    // Before start() the inputs may be half set, so no lookup runs; once _ready is true a further
    // one has nothing to add.
    if (started_ && !_ready) startTask(_checkConnected(), kTag);
}

// Reads the app state, clock and remote flag afresh on each call, so the answer can change without
// any input changing. An unknown creation date counts as not eligible.
bool BankSyncPromoCardState::_eligible() const {
    const FFAppState& app = FFAppState::instance();
    if (app.bankSyncPromoDone()) return false;
    const qint64 now = Clock::instance().nowMsSinceEpoch();
    if (now < app.bankSyncPromoSnoozedUntil()) return false;
    if (!getRemoteConfigBool(QStringLiteral("bankSyncEnabled"))) return false;
    if (currencyCode.toUpper() != QStringLiteral("VND")) return false;
    if (multipleWalletMode || walletId == 0) return false;
    if (!profileCreatedAt.isValid()) return false;
    // Seven days are 604,800 seconds, so the card becomes eligible 604,800,000 ms after the
    // profile was created, that moment included.
    return now - profileCreatedAt.toMSecsSinceEpoch() >= kMinimumAgeSeconds * 1000;
}

bool BankSyncPromoCardState::shown() const { return _ready && _eligible(); }

void BankSyncPromoCardState::refresh() {
    // Logged before the redraw, and the flag keeps later refreshes, or a card that hides and
    // returns, from logging again.
    if (!_shownLogged && shown()) {
        _shownLogged = true;
        logFirebaseEvent(QStringLiteral("bank_promo_shown"));
    }
    emit changed();
}

QString BankSyncPromoCardState::title() const { return BankPromoStrings::title(); }
QString BankSyncPromoCardState::subtitle() const { return BankPromoStrings::subtitle(); }

QCoro::Task<void> BankSyncPromoCardState::_checkConnected() {
    // An ineligible call leaves _checking false, so a later input change can try again. Once a
    // lookup begins, the flag stays set even after a failure, which leaves the card hidden for
    // this state's lifetime.
    if (_checking || !_eligible()) co_return;
    _checking = true;
    QPointer<BankSyncPromoCardState> self(this);
    try {
        const bool connected = co_await RepositoryRegistry::instance().bankConnections().hasActive(signedInUserId());
        if (!self) co_return;
        if (connected) {
            // Stored in the app state, so _eligible() fails from now on and the lookup is not
            // repeated; _ready stays false.
            FFAppState::instance().setBankSyncPromoDone(true);
            refresh();
            co_return;
        }
        _ready = true;
        refresh();
    } catch (...) {
        logLine(kTag, QStringLiteral("promo connection lookup failed: ") + exceptionText(std::current_exception()));
    }
}

void BankSyncPromoCardState::tap() { startTask(_onTap(), kTag); }

QCoro::Task<void> BankSyncPromoCardState::_onTap() {
    // Offline, the tap is neither logged nor followed by a snooze, so the card stays for another
    // try.
    if (!ensureOnline()) co_return;
    logFirebaseEvent(QStringLiteral("bank_promo_tap"));
    QPointer<BankSyncPromoCardState> self(this);
    // Bound before the co_await: g++ 12 destroys a lambda written inside one twice.
    const auto onLoading = [self](bool loading) {
        if (!self) return;
        self->_sheetLoading = loading;
        self->refresh();
    };
    // Completes when the connect flow ends. The snooze follows whatever its outcome, so a user who
    // backs out is not asked again at once.
    co_await showWalletBankConnect(walletId, walletName, onLoading);
    if (self) _snooze();
}

void BankSyncPromoCardState::close() {
    logFirebaseEvent(QStringLiteral("bank_promo_dismiss"));
    _snooze();
}

void BankSyncPromoCardState::_snooze() {
    // Counts from now, not from an earlier snooze: 30 days are 2,592,000,000 ms, and _eligible()
    // lets the card back once the clock reaches the sum.
    FFAppState::instance().setBankSyncPromoSnoozedUntil(Clock::instance().nowMsSinceEpoch() + kSnoozeMs);
    refresh();
}
