/*
 * Holds the card's two lines: the page pushes the wallets in, while the savings are read
 * asynchronously whenever a write stream ticks or reloadSavings is called. Both paths store an
 * AmountLine and emit changed, and so do changes of the app state or the language, since the
 * display switches, amount format and labels are looked up when a property is read. A generation
 * counter decides which of several overlapping savings reads may store its result.
 */
#include "app_pages/home/total_balance/total_balance_card_state.h"

#include <QPointer>

#include "app_state.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/async.h"
#include "kivo/util/log.h"
#include "repositories/goal_repository.h"
#include "repositories/repository_registry.h"

namespace {
const QString kTag = QStringLiteral("[HomePage]");
}

TotalBalanceCardState::TotalBalanceCardState(QObject* parent) : QObject(parent) {
    connect(&FFAppState::instance(), &FFAppState::changed, this, &TotalBalanceCardState::changed);
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &TotalBalanceCardState::changed);
    RepositoryChanges& writes = RepositoryRegistry::instance().changes();
    // Each stream ticks once at once: that first tick is the opening read.
    inputWrites_ = writes.ticks(QStringLiteral("input")).listen([this](const int&) { reloadSavings(); });
    savingsWrites_ = writes.ticks(QStringLiteral("savings")).listen([this](const int& tick) {
        // Tick 0 is skipped because the opening tick of the input stream already starts the first
        // read.
        if (tick != 0) reloadSavings();
    });
}

void TotalBalanceCardState::setWallets(QList<WalletViewWithMembersRow> wallets) {
    balance_ = balanceLineOf(wallets);
    emit changed();
}

bool TotalBalanceCardState::showBalance() const {
    // Counts wallets, not currencies: two wallets in USD show the line, a single wallet does not,
    // and "credit" wallets never reach the count.
    return balance_.sources >= 2 && FFAppState::instance().showTotalBalance();
}

bool TotalBalanceCardState::showSavings() const {
    return savings_.sources >= 1 && FFAppState::instance().showSavings();
}

QVariantMap TotalBalanceCardState::balanceRow() const {
    return buildAmountRow(LocalizationsScope::instance().getText(QStringLiteral("total_balance.title")), balance_);  // Total balance
}

QVariantMap TotalBalanceCardState::savingsRow() const {
    return buildAmountRow(LocalizationsScope::instance().getText(QStringLiteral("5im7zgfp")), savings_);  // Savings
}

// The counter goes up before the read starts, so if reads 1 and 2 overlap and 1 ends last, it no
// longer matches and its result is dropped.
void TotalBalanceCardState::reloadSavings() { startTask(readSavings(++generation_), kTag); }

QCoro::Task<void> TotalBalanceCardState::readSavings(int generation) {
    // The card can be destroyed while the query is awaited; the pointer then turns null and no
    // member is touched.
    QPointer<TotalBalanceCardState> self(this);
    ++savingsReads_;
    AmountLine line;
    try {
        line = savingsLineOf(co_await RepositoryRegistry::instance().goals().querySavingsOf(signedInUserId()));
    } catch (const std::exception& e) {
        // The error stops here and line stays empty, so a failed newest read replaces the earlier
        // savings with 0 sources.
        logLine(kTag, QStringLiteral("savings query failed: ") + QString::fromUtf8(e.what()));
    }
    // Only the newest read is shown.
    if (!self || generation != generation_) co_return;
    savings_ = line;
    emit changed();
}
