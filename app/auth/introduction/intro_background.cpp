/*
 * Builds the resource path from theme and width: a dark screen 800 wide gives
 * background-img-desktop.png, a light one 400 wide background-img-light.png.
 */
#include "auth/introduction/intro_background.h"

namespace {
constexpr double kDesktopFromWidth = 767;
}

QString introBackgroundPicture(double screenWidth, bool dark) {
    const bool desktop = screenWidth >= kDesktopFromWidth;
    QString name = dark ? QStringLiteral("background-img") : QStringLiteral("background-img-light");
    if (desktop) name += QStringLiteral("-desktop");
    return QStringLiteral("qrc:/qt/qml/Dovra/assets/images/") + name + QStringLiteral(".png");
}
