import QtQuick
import Dovra

// The close button at the right of a goal page's top bar.
GoalBarButton {
    objectName: "closeButton"
    anchors.right: parent ? parent.right : undefined
    iconName: "close"
}
