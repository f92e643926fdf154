import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A labelled text input of the transaction forms, with its message under it.
Column {
    id: root
    property alias text: field.text
    property alias field: field
    property string label
    property string errorText
    signal edited(string text)
    spacing: 4

    TextField {
        id: field
        objectName: root.objectName + "Input"
        width: parent.width
        padding: 16
        topPadding: activeFocus || text.length > 0 ? 24 : 16
        placeholderText: activeFocus ? "" : root.label
        placeholderTextColor: KivoTheme.secondaryText
        font: KivoTheme.bodyMedium.font
        color: KivoTheme.primaryText
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: root.errorText.length > 0 ? KivoTheme.error
                        : field.activeFocus ? KivoTheme.primary : KivoTheme.alternate
        }
        onTextEdited: root.edited(text)
        KivoText {
            visible: field.activeFocus || field.text.length > 0
            x: 16
            y: 6
            text: root.label
            textStyle: KivoTheme.labelMedium
        }
    }
    KivoText {
        objectName: root.objectName + "Error"
        visible: root.errorText.length > 0
        x: 16
        text: root.errorText
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
    }
}
