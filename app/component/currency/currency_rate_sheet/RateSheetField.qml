import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A number field of the rate sheet: digits, "." and "," only, with its currency code
// as suffix. edited() reports the user's typing; text set from outside does not.
TextField {
    id: field
    property string suffix
    signal edited(string text)

    height: 52
    rightPadding: suffixText.implicitWidth + 28
    leftPadding: 16
    font: KivoTheme.bodyLarge.font
    color: KivoTheme.primaryText
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    validator: RegularExpressionValidator { regularExpression: /[0-9.,]*/ }
    background: Rectangle {
        radius: 12
        color: KivoTheme.inputField
        border.width: 1
        border.color: field.activeFocus ? KivoTheme.primary : KivoTheme.alternate
    }
    onTextEdited: field.edited(text)

    KivoText {
        id: suffixText
        anchors.right: parent.right
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        text: field.suffix
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText, fontWeight: 600})
    }
}
