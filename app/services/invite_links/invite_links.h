#pragma once

#include <QString>

// The web links that invite someone into a shared wallet or a savings challenge. A
// link names the invitation by its id only; the rest is read when it is opened. The
// host is the build's web host, whose links on these paths reach the app's router.
class InviteLinks {
public:
    static QString wallet(const QString& inviteId);
    static QString challenge(const QString& challengeId);
};
