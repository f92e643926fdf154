/*
 * Maps a personality id to its animation file and box size. The switch and isKnown must cover the
 * same ids: one missing from isKnown would show its own animation in the plain robot's smaller
 * box.
 */
#include "component/assistant/dovra_personality/dovra_personality_avatar.h"

namespace {
// True for 4 to 9 and for 100; 3, 10 and 0 fall back to the plain robot.
bool isKnown(int id) { return (id >= 4 && id <= 9) || id == 100; }
}  // namespace

QString DovraPersonalityAvatar::assetFor(int id) {
    switch (id) {
    case 4: return QStringLiteral("assets/jsons/_03_Supportive_Cheerleader_Animation_Final_(1).json");
    case 5: return QStringLiteral("assets/jsons/_05_Nagging_Mom_Animation_Final_(1).json");
    case 6: return QStringLiteral("assets/jsons/_02_Quirky_Comedian_Animation_Original_Wink_Final_(1).json");
    case 7: return QStringLiteral("assets/jsons/_01_Wise_Mentor_Animation_Final_03_(1).json");
    case 8: return QStringLiteral("assets/jsons/_04_Goal-Oriented_Partner_Animation_Final_(1).json");
    case 9:
    case 100: return QStringLiteral("assets/jsons/_06_Mystery_Robot_Animation_Final_(1).json");
    default: return QStringLiteral("assets/jsons/Robot_Lottie.json");
    }
}

QString DovraPersonalityAvatar::sourceFor(int id) { return QStringLiteral("qrc:/qt/qml/Dovra/") + assetFor(id); }

// For example, id 100 in large gives 160 by 200, while id 3 in small gives 85 by 100.
QSize DovraPersonalityAvatar::sizeFor(int id, bool large) {
    if (isKnown(id)) return large ? QSize(160, 200) : QSize(100, 120);
    return large ? QSize(130, 160) : QSize(85, 100);
}
