import QtQuick
import QtQuick.Controls
import Dovra

// The frame of both transaction forms: the title and close button, the line under
// them, the fields, and the form's own buttons at the bottom of the scrolled body.
Item {
    id: page
    required property TransactionFormState formState
    property string titleKey
    property string subtitleKey
    property alias fields: formFields
    property alias labelKeys: formFields.labelKeys
    property alias focusItemOnOpen: formFields.focusItemOnOpen
    default property alias buttons: buttonColumn.data

    function text(key) { return LocalizationsScope.languageCode, LocalizationsScope.getText(key) }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside a field takes the keyboard away.
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true

        Column {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 20

            Item {
                width: parent.width
                height: 40
                KivoText {
                    objectName: "formTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    text: page.text(page.titleKey)
                    textStyle: KivoTheme.headlineSmall
                }
                KivoIconButton {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { page.formState.close() }
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text(page.subtitleKey)
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            TransactionFormFields {
                id: formFields
                width: parent.width
                formState: page.formState
            }
            Column {
                id: buttonColumn
                width: parent.width
                spacing: 12
            }
        }
    }
}
