import QtQuick
import Dovra

// A square icon button. A tap is ignored while the previous action still runs;
// the spinner shows only with `showLoadingIndicator`. With `activeFocusOnTab` set it is
// reached by Tab, shows a ring while focused, and Space or Enter press it.
Item {
    id: root
    property string iconName
    property real iconSize: 24
    property color iconColor: KivoTheme.primaryText
    property var action: null
    property real borderRadius: 0
    property real buttonSize: 40
    property color fillColor: "transparent"
    property color disabledColor: "transparent"
    property color borderColor: "transparent"
    property real borderWidth: 0
    property bool showLoadingIndicator: false

    readonly property bool loading: runner.loading
    readonly property bool enabledAction: action !== null

    width: buttonSize
    height: buttonSize

    ActionRunner { id: runner }

    Rectangle {
        anchors.fill: parent
        radius: root.borderRadius
        color: !root.enabledAction && root.disabledColor.a > 0 ? root.disabledColor : root.fillColor
        border.color: root.activeFocus ? KivoTheme.primary : root.borderColor
        border.width: root.activeFocus ? 2 : root.borderWidth
    }
    KivoIcon {
        anchors.centerIn: parent
        visible: !(root.showLoadingIndicator && root.loading)
        name: root.iconName
        size: root.iconSize
        color: root.iconColor
        opacity: tapArea.pressed ? 0.6 : 1
    }
    KivoSpinner {
        objectName: "iconButtonSpinner"
        anchors.centerIn: parent
        visible: root.showLoadingIndicator && root.loading
        width: root.iconSize
        height: root.iconSize
        color: root.iconColor.a > 0 ? root.iconColor : "white"
    }
    MouseArea {
        id: tapArea
        objectName: "iconButtonTapArea"
        anchors.fill: parent
        enabled: root.enabledAction && !(root.showLoadingIndicator && root.loading)
        onClicked: runner.run(root.action, true)
    }
    Keys.onPressed: (event) => {
        if (event.key !== Qt.Key_Space && event.key !== Qt.Key_Return && event.key !== Qt.Key_Enter) return
        event.accepted = true
        if (tapArea.enabled) runner.run(root.action, true)
    }
}
