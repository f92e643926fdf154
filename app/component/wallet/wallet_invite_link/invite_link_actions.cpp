/*
 * Forwards to the platform singletons: the clipboard receives the bare link, while the share sheet
 * receives a message formatted around it, with `anchor` passed on unchanged.
 */
#include "component/wallet/wallet_invite_link/invite_link_actions.h"

#include "kivo/internationalization/ff_localizations.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/share/share_sheet.h"

void copyInviteLink(const QString& link) {
    Clipboard::instance().setText(link);
    showAppSnackBar(WalletStrings::linkCopied());
}

void shareInviteLink(const QString& link, const QRectF& anchor) {
    ShareSheet::instance().share(formatInviteMessage(link, FFLocalizations::of().languageCode()), anchor);
}
