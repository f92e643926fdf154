import QtQuick
import Dovra

// A money goal form's heading with its close button (the page closes unwritten).
Item {
    id: heading
    required property string text
    signal closeRequested()

    height: 40
    KivoText {
        objectName: "formHeading"
        anchors.verticalCenter: parent.verticalCenter
        text: heading.text
        textStyle: KivoTheme.headlineSmall
    }
    GoalBarButton {
        objectName: "closeButton"
        anchors.right: parent.right
        iconName: "close"
        action: function () { heading.closeRequested() }
    }
}
