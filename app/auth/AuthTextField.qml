import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A labelled text field of the sign-in pages. A secret field hides its text unless
// `revealed`, and ends with an eye that flips it (skipped by focus traversal).
Item {
    id: root
    property string labelText
    property string hintText
    property bool secret: false
    property bool revealed: false
    property alias text: field.text
    property int inputMethodHints: Qt.ImhNone
    readonly property alias field: field
    signal revealToggled()
    // Return or Enter in the field.
    signal accepted()

    implicitWidth: 300
    implicitHeight: field.implicitHeight

    TextField {
        id: field
        objectName: root.objectName + "Input"
        width: parent.width
        padding: 16
        rightPadding: root.secret ? 48 : 16
        topPadding: root.labelText.length > 0 && (activeFocus || text.length > 0) ? 24 : 16
        inputMethodHints: root.inputMethodHints
        onAccepted: root.accepted()
        echoMode: root.secret && !root.revealed ? TextInput.Password : TextInput.Normal
        placeholderText: root.labelText.length > 0 && !activeFocus ? root.labelText : root.hintText
        placeholderTextColor: KivoTheme.secondaryText
        font: KivoTheme.bodyMedium.font
        color: KivoTheme.primaryText
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: field.activeFocus ? 2 : 1
            border.color: field.activeFocus ? KivoTheme.primary : KivoTheme.alternate
        }

        KivoText {
            visible: root.labelText.length > 0 && (field.activeFocus || field.text.length > 0)
            x: 16
            y: 6
            text: root.labelText
            textStyle: KivoTheme.labelSmall
            color: field.activeFocus ? KivoTheme.primary : KivoTheme.secondaryText
        }
    }

    MouseArea {
        objectName: root.objectName + "Eye"
        visible: root.secret
        anchors { right: parent.right; verticalCenter: field.verticalCenter }
        width: 48
        height: 48
        activeFocusOnTab: false
        onClicked: root.revealToggled()
        KivoIcon {
            anchors.centerIn: parent
            name: root.revealed ? "visibility" : "visibility_off"
            size: 22
            color: KivoTheme.secondaryText
        }
    }
}
