#pragma once

#include <QString>
#include <QtGlobal>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

// The refresh tokens rotated within the reuse window, each with the token that took its
// place. A client whose refresh answer was lost presents the rotated token again; within
// the window it is given the session's current token instead of a refusal, as the hosted
// service does. Kept in memory only, since the database holds no token in the clear: a
// restart ends the window early.
class RotatedRefreshTokens {
public:
    explicit RotatedRefreshTokens(int windowMs) : windowMs_(windowMs) {}

    // `usedHash` was rotated at `nowMs` into `successor` (whose hash is `successorHash`).
    void remember(const std::string& usedHash, const QString& successor, const std::string& successorHash, qint64 nowMs);
    // The newest token of the chain that replaced `usedHash`, when `usedHash` itself was
    // rotated no longer than the window before `nowMs`.
    std::optional<QString> currentSuccessor(const std::string& usedHash, qint64 nowMs) const;

private:
    struct Rotation {
        QString successor;
        std::string successorHash;
        qint64 atMs = 0;
    };

    const int windowMs_;
    mutable std::mutex mutex_;
    std::unordered_map<std::string, Rotation> rotations_;  // by the rotated token's hash
};
