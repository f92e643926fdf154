import QtQuick
import QtQuick.Controls
import Dovra

// The page the create and edit loan pages share: heading and close button, the line
// under it, the direction toggle (dimmed with a tooltip when locked), title,
// counterparty, currency, amount, the due date with its clear control, the page's
// own section (the create page's wallet question), Save and, on the edit page, the
// delete button. A tap outside a field takes the keyboard away.
Item {
    id: frame
    required property LoanFormState formState
    // The catalogue keys of the page's texts, by use; "titleHint" and
    // "counterpartyLabel" hold a pair {lent, borrowed}.
    required property var keys
    property bool directionLocked: false
    default property alias section: sectionHolder.data
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key || "", frame.lang) }
    function byDirection(pair) { return frame.text(frame.formState.lent ? pair.lent : pair.borrowed) }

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
            spacing: 18

            Item {
                width: parent.width
                height: 40
                KivoText {
                    objectName: "formHeading"
                    anchors.verticalCenter: parent.verticalCenter
                    text: frame.text(frame.keys.heading)
                    textStyle: KivoTheme.headlineSmall
                }
                KivoIconButton {
                    objectName: "closeButton"
                    anchors.right: parent.right
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { frame.formState.close() }
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.text("loan_form.description") // Track money you've lent out or borrowed from someone.
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            Row {
                id: toggle
                objectName: "directionToggle"
                width: parent.width
                spacing: 12
                opacity: frame.directionLocked ? 0.55 : 1
                ToolTip.visible: frame.directionLocked && lockHover.hovered
                ToolTip.text: frame.text("loan_form.direction_locked") // Direction can't change after a repayment is recorded.
                HoverHandler { id: lockHover }
                Repeater {
                    model: [{value: "lent", key: "loan_form.i_lent", icon: "north_east", accent: KivoTheme.success},
                            {value: "borrowed", key: "loan_form.i_borrowed", icon: "south_west", accent: KivoTheme.error}]
                    delegate: Rectangle {
                        id: segment
                        required property var modelData
                        readonly property bool chosen: frame.formState.direction === modelData.value
                        objectName: "directionSegment_" + modelData.value
                        width: (toggle.width - 12) / 2
                        height: 46
                        radius: 12
                        color: chosen ? KivoTheme.primary100 : "transparent"
                        border.width: 1
                        border.color: chosen ? KivoTheme.primary300 : KivoTheme.alternate
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            KivoIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: segment.modelData.icon
                                size: 18
                                color: segment.chosen ? segment.modelData.accent : KivoTheme.secondaryText
                            }
                            KivoText {
                                anchors.verticalCenter: parent.verticalCenter
                                text: frame.text(segment.modelData.key)
                                textStyle: KivoTheme.titleSmall
                                color: segment.chosen ? segment.modelData.accent : KivoTheme.secondaryText
                            }
                        }
                        TapHandler {
                            enabled: !frame.directionLocked
                            onTapped: frame.formState.direction = segment.modelData.value
                        }
                    }
                }
            }

            FormTextField {
                objectName: "titleField"
                width: parent.width
                label: frame.text(frame.keys.titleLabel)
                field.placeholderText: frame.byDirection(frame.keys.titleHint)
                errorText: frame.formState.titleError
                onEdited: function (text) { frame.formState.titleText = text }
                Component.onCompleted: text = frame.formState.titleText
            }
            FormTextField {
                objectName: "counterpartyField"
                width: parent.width
                label: frame.byDirection(frame.keys.counterpartyLabel)
                field.placeholderText: frame.keys.counterpartyHint ? frame.byDirection(frame.keys.counterpartyHint) : ""
                errorText: frame.formState.counterpartyError
                onEdited: function (text) { frame.formState.counterpartyText = text }
                Component.onCompleted: text = frame.formState.counterpartyText
            }

            Column {
                width: parent.width
                spacing: 6
                // "Currency - " without its hyphen
                KivoText { text: frame.text("n46jo30r").replace(/\s*-\s*$/, ""); textStyle: KivoTheme.titleSmall }
                Rectangle {
                    width: parent.width
                    height: 50
                    radius: 12
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    KivoText {
                        objectName: "currencyText"
                        anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                        text: frame.formState.currencyCode + " (" + frame.formState.currencySymbol + ")"
                        textStyle: KivoTheme.bodyMedium
                    }
                    CurrencyPickerv2 {
                        anchors.fill: parent
                        initialCode: frame.formState.currencyCode
                    }
                }
            }

            CommaTextField {
                objectName: "amountField"
                width: parent.width
                labelText: frame.text("ff2f0lvg") // Amount
                hintText: frame.formState.currencySymbol
                value: frame.formState.amountFieldValue
                onValueEdited: function (plainText) { frame.formState.amountEdited(plainText) }
            }

            FormTile {
                objectName: "dueDateField"
                width: parent.width
                label: frame.text("loan_form.due_date_optional") // Due date (optional)
                onTapped: datePicker.openOn(frame.formState.pickerInitialDate)
                KivoIcon { name: "event"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "dueDateText"; text: frame.formState.dueDateText; textStyle: KivoTheme.bodyLarge }
                KivoIconButton {
                    objectName: "clearDueDate"
                    visible: frame.formState.hasDueDate
                    iconName: "close"
                    iconSize: 16
                    buttonSize: 24
                    action: function () { frame.formState.clearDueDate() }
                }
            }

            Column {
                id: sectionHolder
                width: parent.width
                spacing: 10
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                enabled: !frame.formState.saving
                text: frame.text(frame.formState.saving ? "loans.saving" : "loans.save") // Saving… / Save
                options.height: 50
                options.borderRadius: 16
                action: function () { return frame.formState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                visible: frame.keys.remove !== undefined
                enabled: !frame.formState.saving
                width: parent.width
                text: frame.text(frame.keys.remove)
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
        firstDate: frame.keys.pickFromToday ? new Date() : new Date(2000, 0, 1)
        lastDate: new Date(2050, 0, 1)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
    Keys.onEscapePressed: frame.formState.close()
    Keys.onBackPressed: frame.formState.close()
}
