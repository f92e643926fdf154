import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The onboarding steps' text field: as many lines as its text needs, the return key
// inserting a line break and Tab moving on; an `alternate` border at rest, `primary`
// when focused, red with its error text under it.
Column {
    id: root
    property alias text: area.text
    property string hint
    property string error
    // Return and Enter insert no line break (a name, not a note).
    property bool singleLine: false
    readonly property alias area: area
    signal edited(string text)
    // Return or Enter in a single-line field.
    signal submitted()
    spacing: 4

    TextArea {
        id: area
        objectName: root.objectName + "Input"
        width: parent.width
        padding: 16
        wrapMode: TextEdit.Wrap
        placeholderText: root.hint
        placeholderTextColor: KivoTheme.secondaryText
        font: KivoTheme.bodyMedium.font
        color: KivoTheme.primaryText
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: area.activeFocus || root.error.length > 0 ? 2 : 1
            border.color: root.error.length > 0 ? "#FF5963" : (area.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
        }
        onTextChanged: root.edited(text)
        Keys.onReturnPressed: (event) => { event.accepted = root.singleLine; if (root.singleLine) root.submitted() }
        Keys.onEnterPressed: (event) => { event.accepted = root.singleLine; if (root.singleLine) root.submitted() }
        Keys.onTabPressed: (event) => {
            const next = area.nextItemInFocusChain(true)
            if (next) next.forceActiveFocus(Qt.TabFocusReason)
            event.accepted = true
        }
        Keys.onBacktabPressed: (event) => {
            const previous = area.nextItemInFocusChain(false)
            if (previous) previous.forceActiveFocus(Qt.BacktabFocusReason)
            event.accepted = true
        }
    }
    KivoText {
        objectName: root.objectName + "Error"
        visible: root.error.length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: root.error
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: "#FF5963"})
    }
}
