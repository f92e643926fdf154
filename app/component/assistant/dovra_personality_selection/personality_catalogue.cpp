#include "component/assistant/dovra_personality_selection/personality_catalogue.h"

namespace PersonalityCatalogue {

const QList<PersonalityCard>& cards() {
    // Keys: "Supportive Cheerleader", "Angry Mom", "Wise Mentor", "Cheeky Buddy",
    // "Goal-Oriented Partner", "Custom"; the locked texts "7 Streak to unlock" and
    // "30 Streak to unlock".
    static const QList<PersonalityCard> list{
        {4, QStringLiteral("ek53znj5"), QStringLiteral("wqtnv22v"), 0, {}},
        {5, QStringLiteral("suta82lv"), QStringLiteral("8z7f5aod"), 0, {}},
        {7, QStringLiteral("vwtt9oec"), QStringLiteral("rusortdm"), 0, {}},
        {6, QStringLiteral("677kbyec"), QStringLiteral("jpuse70y"), 7, QStringLiteral("icy005d8")},
        {8, QStringLiteral("mch90m17"), QStringLiteral("ows6jwuz"), 30, QStringLiteral("mf8bq1o5")},
        {kCustomId, QStringLiteral("vmcviupt"), QStringLiteral("o01y8bc1"), 0, {}},
    };
    return list;
}

bool isSelectable(int id) { return (id >= 4 && id <= 8) || id == kCustomId; }

bool isLocked(int id, qint64 highestStreak) {
    for (const PersonalityCard& card : cards())
        if (card.id == id) return highestStreak < card.requiredStreak;
    return false;
}

}  // namespace PersonalityCatalogue
