/*
 * Shows the archived wallets it was handed and takes one out after it is unarchived. It works on
 * its own copy of the rows, and the set of busy ids marks those whose request is running; the list
 * for the page is built from both on each read.
 */
#include "component/wallet/archived_wallets/archived_wallets_sheet_state.h"

#include <QPointer>

#include "component/wallet/archived_wallets/unarchive_wallet.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/app_strings.h"
#include "l10n/wallet_settings_strings.h"
#include "services/connectivity/connectivity_service.h"

ArchivedWalletsSheetState::ArchivedWalletsSheetState(QObject* parent) : QObject(parent) {
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ArchivedWalletsSheetState::textsChanged);
    // The list follows the language too, because a wallet without a name shows a translated word
    // instead.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ArchivedWalletsSheetState::walletsChanged);
}

QVariantList ArchivedWalletsSheetState::walletList() const {
    QVariantList out;
    for (const WalletViewWithMembersRow& row : wallets_) out.append(row.data().toVariantMap());
    return out;
}

// Replaces the rows but keeps the busy ids, so a wallet whose request is still running stays
// marked in the new list.
void ArchivedWalletsSheetState::setWalletList(const QVariantList& rows) {
    wallets_.clear();
    for (const QVariant& row : rows) wallets_.append(WalletViewWithMembersRow(QJsonObject::fromVariantMap(row.toMap())));
    emit walletsChanged();
}

QVariantList ArchivedWalletsSheetState::wallets() const {
    QVariantList out;
    for (const WalletViewWithMembersRow& row : wallets_) {
        // A row without an id gets 0, which runUnarchive turns away.
        const qint64 id = row.id().value_or(0);
        const QString name = row.name().value_or(QString());
        out.append(QVariantMap{{QStringLiteral("walletId"), id},
                               {QStringLiteral("name"), name.isEmpty() ? AppStrings::wallet() : name},
                               {QStringLiteral("busy"), busy_.contains(id)}});
    }
    return out;
}

QVariantMap ArchivedWalletsSheetState::texts() const {
    return {{QStringLiteral("title"), WalletSettingsStrings::archivedWalletsTitle()},
            {QStringLiteral("subtitle"), WalletSettingsStrings::archivedWalletsSubtitle()},
            {QStringLiteral("unarchive"), WalletSettingsStrings::unarchive()}};
}

QCoro::QmlTask ArchivedWalletsSheetState::unarchive(qint64 walletId) { return runUnarchive(walletId); }

QCoro::Task<void> ArchivedWalletsSheetState::runUnarchive(qint64 walletId) {
    if (walletId == 0 || busy_.contains(walletId)) co_return;
    if (!ensureOnline()) co_return;
    QPointer<ArchivedWalletsSheetState> self(this);
    // Marked before the wait, so a second tap on the same wallet is refused while other wallets
    // can still be unarchived.
    busy_.insert(walletId);
    emit walletsChanged();
    const bool done = co_await unarchiveWallet(walletId, QStringLiteral("[ArchivedWallets]"));
    if (!self) co_return;
    if (!done) {
        // The row stays and is free again, so the user can retry.
        busy_.remove(walletId);
        emit walletsChanged();
        showAppSnackBar(WalletSettingsStrings::saveFailed());
        co_return;
    }
    // walletId is not 0 here, so rows without an id are not removed by the fallback.
    wallets_.removeIf([walletId](const WalletViewWithMembersRow& row) { return row.id().value_or(0) == walletId; });
    emit walletsChanged();
    // Once the last wallet has gone there is nothing left to show, so the sheet asks to be closed.
    if (wallets_.isEmpty()) emit closeRequested();
}
