import QtQuick
import QtQuick.Controls
import Dovra

// The page the create and edit challenge pages share: heading and close button, the
// subtitle and the Savings chip (create), title, the note of a shared challenge, then
// currency, amount, end date with its days line, Save and, on the edit page, "Delete
// challenge". A shared challenge shows only its title. A tap outside a field takes
// the keyboard away.
Item {
    id: frame
    required property ChallengeFormState formState
    // The catalogue keys of the page's texts, by use.
    required property var keys
    // Only the title (a challenge that others have joined).
    property bool titleOnly: false
    property bool showsTypeChip: false
    property bool deletable: false
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(name) { return CatalogueText.get(frame.keys[name] || "", frame.lang) }
    function dateOnly(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: frame.forceActiveFocus() }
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

            GoalFormHeading {
                width: parent.width
                text: frame.text("heading")
                onCloseRequested: frame.formState.close()
            }
            KivoText {
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.text("subtitle")
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            // The one kind of challenge, always chosen.
            Rectangle {
                objectName: "typeChip"
                visible: frame.showsTypeChip
                width: chipText.implicitWidth + 32
                height: 36
                radius: 18
                color: KivoTheme.primary100
                border.width: 1
                border.color: KivoTheme.primary300
                KivoText {
                    id: chipText
                    anchors.centerIn: parent
                    text: frame.text("type")
                    textStyle: KivoTheme.titleSmall
                    color: KivoTheme.primary
                }
            }

            FormTextField {
                objectName: "titleField"
                width: parent.width
                label: frame.text("title")
                field.placeholderText: field.activeFocus ? frame.text("titleHint") : label
                errorText: frame.formState.titleError
                onEdited: function (text) { frame.formState.titleText = text }
                Component.onCompleted: text = frame.formState.titleText
            }
            KivoText {
                objectName: "titleOnlyNote"
                visible: frame.titleOnly
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.text("titleOnlyNote")
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            GoalCurrencyField {
                visible: !frame.titleOnly
                width: parent.width
                label: frame.text("currency")
                code: frame.formState.currencyCode
                symbol: frame.formState.currencySymbol
            }
            CommaTextField {
                objectName: "amountField"
                visible: !frame.titleOnly
                width: parent.width
                labelText: frame.text("amount")
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                errorText: frame.formState.amountError
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }
            Column {
                visible: !frame.titleOnly
                width: parent.width
                spacing: 6
                FormTile {
                    objectName: "targetDateField"
                    width: parent.width
                    label: frame.text("targetDate")
                    onTapped: datePicker.openOn(frame.formState.pickerInitialDate)
                    KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                    KivoText { objectName: "targetDateText"; text: frame.formState.targetDateText; textStyle: KivoTheme.bodyLarge }
                }
                KivoText {
                    objectName: "dateError"
                    visible: text !== ""
                    text: frame.formState.dateError
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.error
                }
                KivoText {
                    objectName: "daysLine"
                    visible: text !== ""
                    text: frame.formState.daysLine
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.primary
                }
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                text: frame.text("save")
                options.height: 50
                options.borderRadius: 16
                action: function () { return frame.formState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                visible: frame.deletable && !frame.titleOnly
                width: parent.width
                text: frame.text("remove")
                options.height: 50
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { frame.deleteRequested() }
            }
        }
    }

    KivoDatePicker {
        id: datePicker
        firstDate: frame.dateOnly(frame.formState.firstPickableDate)
        lastDate: frame.dateOnly(frame.formState.lastPickableDate)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
