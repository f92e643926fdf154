/*
 * Looks up each text in the language passed as a code, not in the app's current one, through a
 * localization object built for that call. A member's own name is returned untranslated; only the
 * fallback word depends on the language.
 */
#include "component/wallet/wallet_members/wallet_sharing_texts.h"

#include "l10n/app_strings.h"
#include "l10n/wallet_strings.h"

namespace {
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString WalletSharingTexts::createInviteHint(const QString& code) const { return WalletStrings::createInviteHint(in(code)); }

QString WalletSharingTexts::roleLabel(bool ownerRole, const QString& code) const {
    return ownerRole ? WalletStrings::ownerRole(in(code)) : WalletStrings::memberRole(in(code));
}

QString WalletSharingTexts::memberName(const QString& name, const QString& code) const {
    return name.isEmpty() ? AppStrings::name(in(code)) : name;
}

QString WalletSharingTexts::copied(const QString& code) const { return WalletStrings::copied(in(code)); }
