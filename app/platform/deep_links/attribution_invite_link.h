#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The wallet invitation links handed out through the attribution service's link host:
// the build's attributionInviteLinkBase, a fixed query, and the invitation's id last
// ("...&deep_link_sub1=<id>"). The app opens such a link as the invitation page.
namespace AttributionInviteLink {

QString forInvite(const QString& inviteId);

// The invitation id of a link of that form; none for any other link, and for an id
// that is not a plain token (letters, digits, '-' and '_'), so that what arrives can
// never reach past the one route value it becomes.
std::optional<QString> inviteIdIn(const QUrl& link);

}  // namespace AttributionInviteLink
