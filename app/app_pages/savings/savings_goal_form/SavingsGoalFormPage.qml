import QtQuick
import QtQuick.Controls
import Dovra

// The page the create and edit savings goal pages share: heading and close button,
// the goal's type (a toggle on the create page, a read-only chip on the edit page),
// title, currency, amount, then the recurrence of a recurring goal or the target date
// of a one-off one, Save and, on the edit page, "Delete savings". A tap outside a
// field takes the keyboard away.
Item {
    id: frame
    required property SavingsGoalFormState formState
    // The catalogue keys of the page's texts, by use.
    required property var keys
    property bool typeEditable: false
    signal typeTapped(string type)
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(name) { return CatalogueText.get(frame.keys[name] || "", frame.lang) }
    readonly property bool recurring: formState.goalType === "recurring"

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

            // The type: two segments to choose from, or the goal's own type.
            Row {
                width: parent.width
                spacing: 12
                Repeater {
                    model: frame.typeEditable ? ["one-off", "recurring"] : [frame.formState.goalType]
                    delegate: Rectangle {
                        id: segment
                        required property string modelData
                        readonly property bool isRecurring: modelData === "recurring"
                        readonly property bool chosen: modelData === frame.formState.goalType
                        readonly property color accent: isRecurring ? KivoTheme.secondary : KivoTheme.primary
                        objectName: "typeSegment_" + modelData
                        width: frame.typeEditable ? (parent.width - 12) / 2 : segmentRow.implicitWidth + 28
                        height: 44
                        radius: 12
                        color: chosen ? Qt.rgba(accent.r, accent.g, accent.b, 0.12) : "transparent"
                        border.width: 1
                        border.color: chosen ? accent : KivoTheme.alternate
                        Row {
                            id: segmentRow
                            anchors.centerIn: parent
                            spacing: 6
                            KivoIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: segment.isRecurring ? "autorenew" : "flag"
                                size: 18
                                color: segment.chosen ? segment.accent : KivoTheme.secondaryText
                            }
                            KivoText {
                                anchors.verticalCenter: parent.verticalCenter
                                // One-off / Recurring
                                text: CatalogueText.get(segment.isRecurring ? "rcrngbx1" : "oneoffx1", frame.lang)
                                textStyle: KivoTheme.titleSmall
                                color: segment.chosen ? segment.accent : KivoTheme.secondaryText
                            }
                        }
                        TapHandler {
                            enabled: frame.typeEditable
                            onTapped: frame.typeTapped(segment.modelData)
                        }
                    }
                }
            }

            FormTextField {
                id: titleField
                objectName: "titleField"
                width: parent.width
                label: frame.text("title")
                // The hint while typing: e.g. Emergency fund / e.g. Buy a phone
                field.placeholderText: field.activeFocus
                                       ? CatalogueText.get(frame.recurring ? "rc2emy3f" : "sa1bxp2q", frame.lang)
                                       : label
                errorText: frame.formState.titleError
                onEdited: function (text) { frame.formState.titleText = text }
                Component.onCompleted: text = frame.formState.titleText
            }

            GoalCurrencyField {
                width: parent.width
                label: frame.text("currency")
                code: frame.formState.currencyCode
                symbol: frame.formState.currencySymbol
            }

            CommaTextField {
                objectName: "amountField"
                width: parent.width
                labelText: frame.text("amount")
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                errorText: frame.formState.amountError
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }

            KivoDropDown {
                objectName: "recurrenceDropDown"
                visible: frame.recurring
                width: parent.width
                height: 50
                controller: FormFieldController { value: frame.formState.recurrence }
                options: ["weekly", "monthly"]
                optionLabels: [frame.text("weekly"), frame.text("monthly")]
                hintText: frame.text("recurrenceHint")
                onChanged: function (value) { frame.formState.recurrence = value }
            }

            FormTile {
                objectName: "targetDateField"
                visible: !frame.recurring
                width: parent.width
                label: frame.text("targetDate")
                onTapped: datePicker.openOn(frame.formState.pickerInitialDate)
                KivoIcon { name: "calendar_today"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "targetDateText"; text: frame.formState.targetDateText; textStyle: KivoTheme.bodyLarge }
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
                visible: frame.keys.remove !== undefined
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
        firstDate: new Date()
        lastDate: new Date(2050, 0, 1)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
