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
        // A long heading stops short of the close button.
        anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
        elide: Text.ElideRight
        text: heading.text
        textStyle: KivoTheme.headlineSmall
    }
    GoalCloseButton {
        id: closeButton
        action: function () { heading.closeRequested() }
    }
}
