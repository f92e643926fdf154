import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The kit's text button. `action` is a function; when it returns a task the button
// shows a spinner until it completes and ignores taps meanwhile (unless
// `showLoadingIndicator` is false: then each tap runs the action, nothing waits).
// No action: disabled. A text style of size 0 hides the label (icon-only form).
Item {
    id: root
    property string text
    property var action: null
    property FFButtonOptions options: FFButtonOptions {}
    property string iconName
    property real iconSize: 20
    property color iconColor: "transparent"
    property bool showLoadingIndicator: true

    readonly property bool loading: runner.loading
    readonly property bool enabledAction: action !== null
    readonly property bool hasText: options.textStyle.fontSize !== 0
    readonly property color labelColor: !enabledAction && options.disabledTextColor.a > 0
                                        ? options.disabledTextColor
                                        : (options.textStyle.color.a > 0 ? options.textStyle.color : "white")
    readonly property color background: !enabledAction && options.disabledColor.a > 0
                                        ? options.disabledColor : options.color

    signal tapped()

    // What a tap does, also for a key its owner handles (a dialog's Enter).
    function tap() {
        if (!enabledAction) return
        tapped()
        runner.run(action, showLoadingIndicator)
    }

    implicitWidth: options.width >= 0 ? options.width
                 : (hasText ? TextFit.textWidth(text, options.textStyle.font) : 0)
                   + 2 * options.paddingHorizontal + (iconName.length > 0 ? iconSize + 2 * options.iconPadding + 8 : 0)
    implicitHeight: options.height
    width: implicitWidth
    height: implicitHeight

    ActionRunner { id: runner }

    Rectangle {
        anchors.fill: parent
        radius: root.options.borderRadius
        color: root.background
        border.color: root.options.borderColor
        border.width: root.options.borderWidth
        opacity: tapArea.pressed ? 0.85 : 1
    }

    Row {
        id: content
        anchors.centerIn: parent
        width: Math.min(implicitWidth, root.width - 2 * root.options.paddingHorizontal)
        spacing: 8
        layoutDirection: root.options.iconAtEnd ? Qt.RightToLeft : Qt.LeftToRight
        visible: !root.loading

        KivoIcon {
            visible: root.iconName.length > 0
            name: root.iconName
            size: root.iconSize
            anchors.verticalCenter: parent.verticalCenter
            color: !root.enabledAction && root.options.disabledTextColor.a > 0
                   ? root.options.disabledTextColor
                   : (root.iconColor.a > 0 ? root.iconColor : root.labelColor)
        }
        AutoSizeText {
            objectName: "buttonLabel"
            visible: root.hasText
            text: root.text
            textStyle: root.options.textStyle
            color: root.labelColor
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(TextFit.textWidth(root.text, root.options.textStyle.font) + 1,
                            Math.max(0, root.width - 2 * root.options.paddingHorizontal
                                        - (root.iconName.length > 0 ? root.iconSize + 8 : 0)))
        }
    }

    KivoSpinner {
        objectName: "buttonSpinner"
        visible: root.loading
        anchors.centerIn: parent
        width: 23
        height: 23
        color: root.labelColor
    }

    // Reached by Tab where a page lets it take the focus; Space and Enter press it.
    Rectangle {
        anchors.fill: parent
        anchors.margins: -3
        radius: root.options.borderRadius + 3
        color: "transparent"
        border.width: 2
        border.color: KivoTheme.primary300
        visible: root.activeFocus
    }
    Keys.onPressed: (event) => {
        if (!root.enabledAction) return
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            root.tap()
            event.accepted = true
        }
    }

    MouseArea {
        id: tapArea
        objectName: "buttonTapArea"
        anchors.fill: parent
        enabled: root.enabledAction
        cursorShape: Qt.PointingHandCursor
        onClicked: root.tap()
    }
}
