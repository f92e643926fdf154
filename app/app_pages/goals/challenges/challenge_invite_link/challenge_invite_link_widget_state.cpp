/*
 * Keeps link_ in step with the challenge id, which setChallengeId alone changes, and passes the
 * link on to be copied or shared.
 */
#include "app_pages/goals/challenges/challenge_invite_link/challenge_invite_link_widget_state.h"

#include "component/wallet/wallet_invite_link/invite_link_actions.h"
#include "kivo/internationalization/ff_localizations.h"
#include "app_pages/goals/challenges/challenge_invite_message.h"
#include "platform/share/share_sheet.h"
#include "services/invite_links/invite_links.h"

void ChallengeInviteLinkWidgetState::setChallengeId(const QString& id) {
    // Setting the same id again sends no signal.
    if (id == challengeId_) return;
    challengeId_ = id;
    link_ = id.isEmpty() ? QString() : InviteLinks::challenge(id);
    emit linkChanged();
}

void ChallengeInviteLinkWidgetState::copyLink() {
    if (!link_.isEmpty()) copyInviteLink(link_);
}

void ChallengeInviteLinkWidgetState::shareLink(const QRectF& anchor) {
    if (link_.isEmpty()) return;
    // The language is read at the press, so the message follows a change made while the sheet is
    // open.
    ShareSheet::instance().share(formatChallengeInviteMessage(link_, FFLocalizations::of().languageCode()), anchor);
}
