import QtQuick
import QtQuick.Controls
import Dovra

// The body the category and subcategory sheets share: a drag handle, the heading,
// the icon (when the sheet has one, a tap opens the icon picker) beside the title
// field with its check, and the full-width save button.
Column {
    id: form
    property var formState: null
    property string heading
    property string hint
    property string buttonText
    property bool showIcon: true
    property bool buttonEnabled: true
    property bool focusOnOpen: false

    spacing: 12
    bottomPadding: 24

    function focusField() { if (focusOnOpen) field.forceActiveFocus() }

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40; height: 4; radius: 2
        color: KivoTheme.alternate
    }
    KivoText {
        objectName: "categoryFormHeading"
        width: parent.width
        text: form.heading
        textStyle: KivoTheme.titleMedium
        wrapMode: Text.Wrap
    }
    Row {
        width: parent.width
        spacing: 8
        CategoryIconWidget {
            id: icon
            objectName: "categoryFormIcon"
            visible: form.showIcon
            anchors.verticalCenter: parent.verticalCenter
            iconImageUrl: form.formState ? form.formState.shownIconUrl : ""
            TapHandler { onTapped: iconSheet.open() }
        }
        TextField {
            id: field
            objectName: "categoryTitleField"
            width: parent.width - (form.showIcon ? icon.width + 8 : 0)
            height: 52
            leftPadding: 16
            rightPadding: 16
            placeholderText: form.hint
            font.family: KivoTheme.bodyMedium.font.family
            font.pixelSize: 15
            color: KivoTheme.primaryText
            text: form.formState ? form.formState.titleText : ""
            onTextEdited: if (form.formState) form.formState.titleText = text
            background: Rectangle {
                radius: 12
                color: KivoTheme.primaryBackground
                border.width: 1
                border.color: form.formState && form.formState.titleError.length > 0 ? KivoTheme.error : KivoTheme.alternate
            }
        }
    }
    KivoText {
        objectName: "categoryTitleError"
        width: parent.width
        visible: text.length > 0
        text: form.formState ? form.formState.titleError : ""
        textStyle: KivoTheme.bodySmall
        color: KivoTheme.error
    }
    FFButtonWidget {
        objectName: "categoryFormSave"
        width: parent.width
        text: form.buttonText
        options.width: parent.width
        options.height: 50
        options.borderRadius: 40
        options.disabledColor: KivoTheme.alternate
        action: form.buttonEnabled ? function () { return form.formState.submit() } : null
    }

    KivoSheet {
        id: iconSheet
        objectName: "iconPickerSheet"
        height: 400
        topPadding: 12
        Flickable {
            width: parent.width
            height: 400 - 12 - 20
            contentHeight: picker.implicitHeight
            clip: true
            IconSelectionWidget {
                id: picker
                width: parent.width
                onIconSelected: function (iconUrl) {
                    form.formState.iconPicked(iconUrl)
                    iconSheet.close()
                }
            }
        }
    }
}
