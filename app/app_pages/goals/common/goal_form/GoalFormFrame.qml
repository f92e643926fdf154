import QtQuick
import Dovra

// What every money goal form page is drawn in, the goal forms' and the record forms'
// base: the heading with its close button, the subtitle, the form's fields (the
// default property), Save and, where the keys name its text, the delete button, over
// the date picker. A tap outside a field takes the keyboard away.
Item {
    id: frame
    property RoutePageEntry routePage
    required property MoneyGoalForm formState
    readonly property QtObject pageState: formState
    // The catalogue keys of the page's texts, by use.
    required property var keys
    property string subtitle: frame.text("subtitle")
    property bool deletable: keys.remove !== undefined
    // What the delete button does (a task keeps the button waiting); by default it asks.
    property var deleteAction: function () { frame.deleteRequested() }
    // The dialog that asks, when the page has one.
    property DeleteConfirmationPopup deleteDialog: null
    // Save and delete wait while saving, Save saying so (the "saving" key).
    property bool busyWhileSaving: false
    readonly property bool busy: busyWhileSaving && formState.saving
    property alias spacing: body.spacing
    // The days the date picker offers.
    property date firstPickableDate: new Date(1900, 0, 1)
    property date lastPickableDate: new Date(2050, 0, 1)
    property alias fields: fieldsColumn.data
    signal deleteRequested()

    readonly property string lang: LocalizationsScope.languageCode
    function text(name) { return frame.keys[name] ? CatalogueText.get(frame.keys[name], frame.lang) : "" }
    function textOf(key) { return CatalogueText.get(key, frame.lang) }
    function dateOnly(d) { return new Date(d.getFullYear(), d.getMonth(), d.getDate()) }
    // Opens the date picker on this day; the state hears the day picked.
    function pickDate(initial) { datePicker.openOn(initial) }

    Component.onCompleted: Qt.callLater(formState.start)
    onDeleteRequested: if (frame.deleteDialog) frame.deleteDialog.open()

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
                objectName: "introText"
                visible: text !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: frame.subtitle
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
            Column {
                id: fieldsColumn
                width: parent.width
                spacing: body.spacing
            }

            FFButtonWidget {
                objectName: "saveButton"
                width: parent.width
                enabled: !frame.busy
                text: frame.text(frame.busy ? "saving" : "save")
                options.height: 50
                options.borderRadius: 16
                action: function () { return frame.formState.saveTask() }
            }
            FFButtonWidget {
                objectName: "deleteButton"
                visible: frame.deletable
                enabled: !frame.busy
                width: parent.width
                text: frame.text("remove")
                options.height: 50
                options.borderRadius: 16
                options.color: KivoTheme.error
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return frame.deleteAction() }
            }
        }
    }

    KivoDatePicker {
        id: datePicker
        firstDate: frame.dateOnly(frame.firstPickableDate)
        lastDate: frame.dateOnly(frame.lastPickableDate)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
