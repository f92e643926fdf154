import QtQuick
import QtQuick.Controls
import Dovra

// The scrolling page around the budget form, with its date picker and, on the edit
// page, the delete dialog. A tap outside a field takes the keyboard away.
Item {
    id: frame
    required property BudgetFormState formState
    property bool showsDelete: false
    signal deleteRequested()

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
        BudgetFormBody {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            formState: frame.formState
            showsDelete: frame.showsDelete
            onDateFieldTapped: datePicker.openOn(frame.formState.pickerDate)
            onDeleteRequested: frame.deleteRequested()
        }
    }
    KivoDatePicker {
        id: datePicker
        firstDate: new Date(1900, 0, 1)
        lastDate: new Date(2050, 0, 1)
        onFinished: function (year, month, day) { frame.formState.datePickerClosedOn(year, month, day) }
    }
}
