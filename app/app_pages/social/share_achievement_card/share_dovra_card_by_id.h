#pragma once

#include <QString>
#include <qcoro/qcorotask.h>

// The key of the share card's capture boundary.
inline const QString kShareAchievementCardKey = QStringLiteral("share_achievement_card");

// Renders the capture boundary shown under `boundaryKey` to a PNG at three times its
// size and offers it with `shareText` through the share sheet, anchored where the card
// is. True only when the sheet reports that the user shared it. A card that cannot be
// rendered is told to the user, and nothing is shared.
QCoro::Task<bool> shareDovraCardById(QString shareText, QString boundaryKey = kShareAchievementCardKey);
