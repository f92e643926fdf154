import QtQuick
import Dovra

// A goal card's "label value" line, after an icon when it has one.
Row {
    id: field
    property string icon
    property string label
    property string value
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property alias valueName: valueText.objectName

    spacing: 4
    KivoIcon { visible: field.icon !== ""; name: field.icon; size: 16; color: KivoTheme.secondaryText }
    KivoText {
        text: field.label
        textStyle: field.textStyle
        color: KivoTheme.secondaryText
    }
    KivoText { id: valueText; text: field.value; textStyle: field.textStyle }
}
