/*
 * Collects a new loan and saves it together with the wallet movement of its principal. Wallets
 * enter the form through setAvailableWallet(), whether the route supplies them or loadWallets()
 * reads them, so the first one is preselected in both cases. The route's list has to be set before
 * start(), which reads the wallets only if none were given. At save time write() turns the
 * moveMoney flag and the chosen wallet into one optional id, which decides whether a movement is
 * written.
 */
#include "app_pages/goals/loans/create_loan/create_loan_widget_state.h"

#include <QPointer>

#include "backend/supabase/database/supa_serialize.h"
#include "component/wallet/wallet_chips/wallet_chips.h"
#include "kivo/util/async.h"
#include "kivo/util/clock.h"
#include "kivo/util/log.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/analytics/log_firebase_event.h"
#include "repositories/goal_repository.h"
#include "repositories/loan_rules.h"
#include "repositories/repository_registry.h"

namespace {

const QString kTag = QStringLiteral("[CreateLoan]");

}  // namespace

CreateLoanWidgetState::CreateLoanWidgetState(QObject* parent) : LoanFormState(parent) {
    logFirebaseEvent(QStringLiteral("screen_view"), {{QStringLiteral("screen_name"), QStringLiteral("CreateLoan")}});
}

// An empty list leaves walletsGiven_ false, so start() still reads the wallets, and it clears an
// earlier choice. With ids 4 and 9 in that order, 4 becomes the choice.
void CreateLoanWidgetState::setAvailableWallet(const QVariantList& wallets) {
    wallets_ = wallets;
    walletsGiven_ = !wallets.isEmpty();
    chosenWalletId_.reset();
    if (!wallets.isEmpty()) chosenWalletId_ = wallets.first().toMap().value(QStringLiteral("id")).toLongLong();
    emit walletsChanged();
}

// The chosen wallet is kept when the answer turns to no, so turning it back to yes restores it.
void CreateLoanWidgetState::setMoveMoney(bool move) {
    if (move == moveMoney_) return;
    moveMoney_ = move;
    emit walletsChanged();
}

QVariantList CreateLoanWidgetState::walletChips() const { return walletChipsOf(wallets_, chosenWalletId_); }

void CreateLoanWidgetState::chooseWallet(qint64 walletId) {
    chosenWalletId_ = walletId;
    emit walletsChanged();
}

void CreateLoanWidgetState::start() {
    setTypedAmount(QStringLiteral("0"));
    if (!walletsGiven_) startTask(loadWallets(), kTag);
}

QCoro::Task<void> CreateLoanWidgetState::loadWallets() {
    QPointer<CreateLoanWidgetState> self(this);
    try {
        const QVariantList wallets = co_await queryActiveWalletMaps();
        // The page may be closed while the query runs; self is then null and the result is dropped
        // instead of being written to a destroyed object.
        if (self) setAvailableWallet(wallets);
    } catch (const std::exception& e) {
        // "No wallets available." then; a save writes the loan alone.
        logLine(kTag, QStringLiteral("wallets failed: ") + QString::fromUtf8(e.what()));
    }
}

QCoro::Task<bool> CreateLoanWidgetState::write() {
    QJsonObject loanColumns = goalColumns();
    const double amount = typedAmount();
    // One timestamp serves both the loan's start_date and its movement, so the two cannot differ.
    const QString now = supaSerialize(Clock::instance().now()).toString();
    // Empty when the money did not move or no wallet is chosen; the loan then gets neither a
    // wallet_id nor a movement.
    const std::optional<qint64> wallet = moveMoney_ ? chosenWalletId_ : std::nullopt;
    loanColumns.insert(QStringLiteral("start_date"), now);
    std::optional<QJsonObject> movement;
    if (wallet) {
        loanColumns.insert(QStringLiteral("wallet_id"), *wallet);
        movement = loanPrincipalMovement(
            LoanMovement{direction(), counterpartyText().trimmed(), amount, now, *wallet, 0});
    }
    co_await RepositoryRegistry::instance().goals().createLoan(loanColumns, movement);
    // Reached only if createLoan did not throw, so a failed save is not counted as a created
    // feature.
    QJsonObject properties;
    properties.insert(QStringLiteral("feature"), QStringLiteral("loan"));
    properties.insert(QStringLiteral("method"), QStringLiteral("manual"));
    DovraAnalytics::capture(QStringLiteral("feature_created"), properties);
    co_return true;
}
