#pragma once

#include <QList>
#include <QString>

// The personalities the selection dialog offers, in card order (4, 5, 7 in the first
// row; 6, 8 and the custom personality in the second). Names and descriptions are
// catalogue keys; a card with a required streak stays locked below it.
struct PersonalityCard {
    int id = 0;
    QString nameKey;
    QString descriptionKey;
    int requiredStreak = 0;  // 0: always unlocked
    QString lockedTextKey;
};

namespace PersonalityCatalogue {

inline constexpr int kCustomId = 100;

const QList<PersonalityCard>& cards();
// The ids a user can confirm: the five presets and the custom personality.
bool isSelectable(int id);
// The card's lock, from the user's highest streak.
bool isLocked(int id, qint64 highestStreak);

}  // namespace PersonalityCatalogue
