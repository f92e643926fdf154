#include "auth/rotated_refresh_tokens.h"

void RotatedRefreshTokens::remember(const std::string& usedHash, const QString& successor,
                                    const std::string& successorHash, qint64 nowMs) {
    if (windowMs_ <= 0) return;
    std::lock_guard lock(mutex_);
    // Rotations that left the window are no use any more.
    for (auto it = rotations_.begin(); it != rotations_.end();) {
        it = nowMs - it->second.atMs > windowMs_ ? rotations_.erase(it) : std::next(it);
    }
    rotations_[usedHash] = Rotation{successor, successorHash, nowMs};
}

std::optional<QString> RotatedRefreshTokens::currentSuccessor(const std::string& usedHash, qint64 nowMs) const {
    std::lock_guard lock(mutex_);
    auto it = rotations_.find(usedHash);
    if (it == rotations_.end() || nowMs - it->second.atMs > windowMs_) return std::nullopt;
    // Later rotations happened after this one, so they are in the window too.
    const Rotation* newest = &it->second;
    for (auto next = rotations_.find(newest->successorHash); next != rotations_.end();
         next = rotations_.find(newest->successorHash))
        newest = &next->second;
    return newest->successor;
}
