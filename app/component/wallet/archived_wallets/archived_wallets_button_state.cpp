/*
 * Mirrors the archived wallets of the signed-in user into one list, from which the count, the
 * label and the rows are read. Each new list replaces the last, and an error is taken as an empty
 * one.
 */
#include "component/wallet/archived_wallets/archived_wallets_button_state.h"

#include "auth/supabase_auth/signed_in_user.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/wallet_settings_strings.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

ArchivedWalletsButtonState::ArchivedWalletsButtonState(QObject* parent) : QObject(parent) {
    // The label is built anew on each read, so a language change only has to announce it.
    connect(&LocalizationsScope::instance(), &LocalizationsScope::languageCodeChanged, this,
            &ArchivedWalletsButtonState::rowsChanged);
    source_ = RepositoryRegistry::instance().wallet().watchArchivedWalletView(signedInUserId()).listen(
        [this](const Rows& rows) { receive(rows); }, [this](std::exception_ptr) { receive({}); });
}

void ArchivedWalletsButtonState::receive(const Rows& rows) {
    last_ = rows;
    emit rowsChanged();
}

QVariantList ArchivedWalletsButtonState::rows() const {
    QVariantList out;
    for (const WalletViewWithMembersRow& row : last_) out.append(row.data().toVariantMap());
    return out;
}

// Three rows give the translated word followed by (3).
QString ArchivedWalletsButtonState::label() const {
    return WalletSettingsStrings::archived() + QStringLiteral(" (") + QString::number(last_.size()) + u')';
}
