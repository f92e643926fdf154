import QtQuick
import Dovra

// The kit's back control for a page that has none of its own: a chevron that pops
// the router (or goes home when nothing is under the page).
KivoIconButton {
    id: root
    objectName: "backButton"
    buttonSize: 40
    iconName: "chevron_left"
    iconSize: 30
    action: function () {
        if (AppNavigation.router) AppNavigation.router.safePop()
    }
}
