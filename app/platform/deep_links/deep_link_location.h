#pragma once

#include <QString>
#include <optional>

// The router location of a link from outside the app, or none when the app does not
// take such links:
// - "dovramoneytracker://<deep-link host>/<path>?<query>": that route path and query;
// - "dovramoneytracker://widget": the root "/" (it names no route, it only brings the
//   app to the front);
// - "https://<web host>/walletInvitation?inviteId=..." and ".../challengeInvitation?
//   challengeId=...": the invitation routes;
// - an attribution invite link (attribution_invite_link.h): the wallet invitation
//   route with that link's invitation id.
// The hosts are the build settings deepLinkHost and webHost.
std::optional<QString> deepLinkLocation(const QString& link);

inline const QString kDeepLinkScheme = QStringLiteral("dovramoneytracker");
