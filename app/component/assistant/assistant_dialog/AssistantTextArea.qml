import QtQuick
import QtQuick.Controls
import Dovra

// The assistant dialogs' text field: no line limit (it grows with its text), a hint,
// the error under it and an optional counter. `edited` reports what the user typed;
// the owner answers with `show` when it kept something else (a refused character).
Column {
    id: root
    property string hint
    property string error
    property string counter
    property alias field: area
    signal edited(string text)
    property bool showing: false

    function show(text) {
        if (area.text === text) return
        const cursor = area.cursorPosition
        showing = true
        area.text = text
        showing = false
        area.cursorPosition = Math.min(cursor, text.length)
    }

    spacing: 4

    TextArea {
        id: area
        width: parent.width
        wrapMode: TextEdit.Wrap
        leftPadding: 16
        rightPadding: 16
        topPadding: 14
        bottomPadding: 14
        placeholderText: root.hint
        placeholderTextColor: KivoTheme.secondaryText
        font.family: KivoTheme.bodyMedium.font.family
        font.pixelSize: 15
        color: KivoTheme.primaryText
        onTextChanged: if (!root.showing) root.edited(text)
        background: Rectangle {
            radius: 12
            color: KivoTheme.primaryBackground
            border.width: 1
            border.color: root.error.length > 0 ? KivoTheme.error : (area.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
        }
    }
    Item {
        width: parent.width
        height: Math.max(errorText.implicitHeight, counterText.implicitHeight)
        visible: root.error.length > 0 || root.counter.length > 0
        KivoText {
            id: errorText
            objectName: "fieldError"
            width: parent.width - counterText.width - 8
            wrapMode: Text.Wrap
            text: root.error
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.error
        }
        KivoText {
            id: counterText
            objectName: "fieldCounter"
            anchors.right: parent.right
            text: root.counter
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
    }
}
