/*
 * Moves the gate between locked, checking and open. The setting decides the first state, lifecycle
 * changes measure the time away and lock again on return, and _unlock runs the check that opens
 * the gate. unlocking_ is shared by all of these: it keeps out a second check, the lifecycle
 * changes during a check, and a log-out in the middle of one.
 */
#include "component/security/app_lock/app_lock_gate_state.h"

#include <QPointer>

#include "app_state.h"
#include "component/account/log_out/log_out.h"
#include "component/security/app_lock/app_lock_authentication.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "l10n/app_lock_strings.h"

using namespace Qt::StringLiterals;

namespace {
const QString kTag = u"[AppLock]"_s;
}

// The lock is set during construction, so the first frame is already covered; the prompt itself
// waits for firstFrameShown.
AppLockGateState::AppLockGateState(QObject* parent)
    : QObject(parent), _locked(FFAppState::instance().appLockEnabled()) {
    connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged, this,
            &AppLockGateState::didChangeAppLifecycleState);
}

QString AppLockGateState::_reason() { return AppLockStrings::unlockReason(); }

void AppLockGateState::firstFrameShown() {
    if (_locked) startTask(_unlock(), kTag);
}

void AppLockGateState::didChangeAppLifecycleState(AppLifecycle::State state) {
    // The prompt itself takes the focus away and gives it back.
    if (unlocking_) return;
    if (!FFAppState::instance().appLockEnabled()) return;
    const qint64 now = Clock::instance().nowMsSinceEpoch();
    switch (state) {
    case AppLifecycle::State::Paused:
        if (!pausedAtMs_) pausedAtMs_ = now;
        return;
    case AppLifecycle::State::Resumed: {
        const std::optional<qint64> pausedAt = pausedAtMs_;
        // Cleared before any of the returns below, so that the next absence is counted from its
        // own pause even if the gate is still locked.
        pausedAtMs_.reset();
        if (_locked) {
            startTask(_unlock(), kTag);
            return;
        }
        if (!pausedAt) return;
        // Paused at 100000 and resumed at 159999 gives 59999 and the gate stays open; resumed at
        // 160000 it locks.
        const qint64 away = now - *pausedAt;
        // A clock set back while away is no reason to stay open.
        if (away >= kRelockAfterMs || away < 0) {
            _locked = true;
            emit lockChanged();
            startTask(_unlock(), kTag);
        }
        return;
    }
    case AppLifecycle::State::Inactive:
        return;
    }
}

QCoro::Task<void> AppLockGateState::_unlock() {
    if (unlocking_) co_return;
    unlocking_ = true;
    emit lockChanged();
    // The gate may be destroyed while a check is awaited, so no member is touched afterwards until
    // `self` has been tested.
    QPointer<AppLockGateState> self(this);
    const bool available = co_await appLockAvailable();
    // Without an available check the second await is skipped and `passed` is false.
    const bool passed = available && co_await authenticateForAppLock(_reason());
    if (!self) co_return;
    unlocking_ = false;
    checkAvailable_ = available;
    // A failed check leaves the gate locked; the next resume or unlockTask can ask again.
    if (passed) _locked = false;
    emit lockChanged();
}

QCoro::Task<void> AppLockGateState::logOut() {
    if (unlocking_) co_return;
    QPointer<AppLockGateState> self(this);
    // The lock is lifted only after this has completed. An exception from it leaves both the
    // setting and the gate as they were.
    co_await logOutOfAccount(this);
    if (!self) co_return;
    // The next user opens the app without this user's lock.
    FFAppState::instance().setAppLockEnabled(false);
    _locked = false;
    emit lockChanged();
}
