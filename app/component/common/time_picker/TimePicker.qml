import QtQuick
import QtQuick.Controls
import Dovra

// The wheel time picker: hours on a 12-hour clock, minutes in steps of 30 and AM/PM,
// 50 between the wheels, rows 60 high, the selected row larger and in the text colour.
// Up and Down turn the wheel that has the focus, Left and Right move between wheels.
// What it shows goes to the app state's reminder time (TimePickerState).
Item {
    id: picker
    objectName: "timePicker"
    readonly property string lang: LocalizationsScope.languageCode
    property TimePickerState pickerState: TimePickerState {}
    implicitHeight: 250

    function report() {
        pickerState.pick(hours.currentIndex, minutes.currentIndex, period.currentIndex)
    }
    Component.onCompleted: Qt.callLater(pickerState.shown)

    component Wheel: Tumbler {
        id: wheel
        property Item previous
        property Item next
        // The rows' texts; the model is only their count, so a change of language
        // relabels the rows without moving the wheel.
        property var labels: []
        model: labels.length
        width: 60
        height: picker.height
        visibleItemCount: Math.max(1, Math.floor(picker.height / 60) | 1)
        activeFocusOnTab: true
        focus: true
        onMovingChanged: if (!moving) picker.report()
        Keys.onUpPressed: { wheel.currentIndex = (wheel.currentIndex + wheel.count - 1) % wheel.count; picker.report() }
        Keys.onDownPressed: { wheel.currentIndex = (wheel.currentIndex + 1) % wheel.count; picker.report() }
        Keys.onLeftPressed: if (wheel.previous) wheel.previous.forceActiveFocus()
        Keys.onRightPressed: if (wheel.next) wheel.next.forceActiveFocus()
        delegate: Component {
            KivoText {
                required property int index
                readonly property bool selected: index === wheel.currentIndex
                text: wheel.labels[index] ?? ""
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                height: 60
                color: selected ? KivoTheme.primaryText : KivoTheme.secondaryText
                font.pixelSize: selected ? 24 : 18
                font.weight: selected ? Font.DemiBold : Font.Normal
                opacity: 1.0 - Math.abs(Tumbler.displacement) / (wheel.visibleItemCount / 2 + 0.5)
            }
        }
        Rectangle {
            anchors.centerIn: parent
            width: parent.width + 16
            height: 60
            radius: 12
            color: "transparent"
            border.width: wheel.activeFocus ? 2 : 0
            border.color: KivoTheme.primary
        }
    }

    Row {
        anchors.centerIn: parent
        spacing: 50
        Wheel {
            id: hours
            objectName: "hourWheel"
            labels: picker.pickerState.hourLabels
            currentIndex: picker.pickerState.hourIndex
            next: minutes
        }
        Wheel {
            id: minutes
            objectName: "minuteWheel"
            labels: picker.pickerState.minuteLabels
            wrap: false
            currentIndex: picker.pickerState.minuteIndex
            previous: hours
            next: period
        }
        Wheel {
            id: period
            objectName: "periodWheel"
            labels: [Qt.locale(picker.lang).amText, Qt.locale(picker.lang).pmText]
            wrap: false
            currentIndex: picker.pickerState.periodIndex
            previous: minutes
        }
    }
}
