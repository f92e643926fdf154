import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The amount field of a proposal row: starts on the proposed amount, takes digits and
// points only (anything else empties it), hints the currency symbol, and is marked when
// its text does not read as a number.
TextField {
    id: field
    property string firstText
    property string symbol
    property bool invalid: false
    signal amountTyped(string text)

    text: firstText
    padding: 12
    horizontalAlignment: TextInput.AlignRight
    inputMethodHints: Qt.ImhFormattedNumbersOnly
    placeholderText: symbol
    placeholderTextColor: KivoTheme.secondaryText
    font: KivoTheme.bodyLarge.font
    color: invalid ? KivoTheme.error : KivoTheme.primaryText
    background: Rectangle {
        radius: 12
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: field.invalid ? KivoTheme.error : field.activeFocus ? KivoTheme.primary : KivoTheme.alternate
    }
    onTextEdited: {
        if (!/^[0-9.]+$/.test(text)) text = ""
        field.amountTyped(text)
    }
}
