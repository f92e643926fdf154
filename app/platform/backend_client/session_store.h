#pragma once

#include "platform/backend_client/auth_session.h"

#include <QString>

// Keeps the signed-in session across restarts as a secret: a file that only the user
// may read or write (0600), never the plain preferences store. No keyring service is
// reachable here, so the file in the support folder is the store.
class SessionStore {
public:
    explicit SessionStore(QString filePath);

    std::optional<AuthSession> load() const;
    // False when the file could not be written.
    bool save(const AuthSession& session) const;
    void clear() const;
    const QString& filePath() const { return filePath_; }

    // The session file in the app's support folder.
    static QString defaultPath();

private:
    QString filePath_;
};
