import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The app's one money-amount input. Pages read `plainText` (digits and one point)
// or listen to `valueEdited`; `value` shows a page's amount without echoing it back.
Item {
    id: root
    property string hintText
    property string labelText
    property alias value: state.value
    property alias writesGlobalValue: state.writesGlobalValue
    // Returns an error text or "" for a text; null: never validates.
    property var validator: null
    property string plainText
    property string errorText
    readonly property alias field: field
    signal valueEdited(string plainText)

    implicitHeight: field.implicitHeight + (errorLabel.visible ? errorLabel.implicitHeight + 4 : 0)
    implicitWidth: 200

    CommaTextFieldState {
        id: state
        onTextReplaced: function (text, caret) {
            field.text = text
            field.cursorPosition = caret
        }
        onValueEdited: function (plain) {
            root.plainText = plain
            if (root.validator) root.errorText = root.validator(plain) || ""
            root.valueEdited(plain)
        }
    }

    TextField {
        id: field
        objectName: "commaTextField"
        width: parent.width
        padding: 16
        topPadding: root.labelText.length > 0 && (activeFocus || text.length > 0) ? 24 : 16
        inputMethodHints: Qt.ImhFormattedNumbersOnly
        text: state.text
        placeholderText: root.labelText.length > 0 && !activeFocus ? root.labelText : root.hintText
        placeholderTextColor: KivoTheme.secondaryText
        font: KivoTheme.bodyMedium.font
        color: KivoTheme.bodyMedium.color
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: root.errorText.length > 0 ? KivoTheme.error
                        : field.activeFocus ? KivoTheme.primary : KivoTheme.alternate
        }
        // The caret moves after the text has changed; both are read once settled.
        function report() { state.handleTextChanged(text, selectionEnd) }
        onTextChanged: Qt.callLater(report)
        onCursorPositionChanged: Qt.callLater(report)

        KivoText {
            visible: root.labelText.length > 0 && (field.activeFocus || field.text.length > 0)
            x: 16
            y: 6
            text: root.labelText
            textStyle: KivoTheme.labelMedium
        }
    }
    KivoText {
        id: errorLabel
        objectName: "commaTextFieldError"
        visible: root.errorText.length > 0
        anchors.top: field.bottom
        anchors.topMargin: 4
        x: 16
        text: root.errorText
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
    }
}
