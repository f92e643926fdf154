#pragma once

#include <QString>

// The assistant's avatar on the home page is an interactive vector animation whose
// player this desktop lacks (no runtime for it among the packages). Until a QML
// component is named here the page draws its own still stand-in.
struct HomeAvatarSlot {
    static QString& componentUrl();
};
