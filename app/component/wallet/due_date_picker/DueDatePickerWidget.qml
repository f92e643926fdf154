import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The due-day card: the title, a wheel of 31 rows (1st to 30th, then "Last day"), the
// reminder line and Confirm. show() opens it on a day; Confirm hands the day to the
// callback, waits for it, then closes. Any other close hands back nothing.
KivoPopup {
    id: card
    objectName: "dueDatePicker"
    readonly property alias pickerState: picker
    property var callback: null

    function show(initialDay, onDaySelected) {
        callback = onDaySelected || null
        picker.open(initialDay === undefined ? null : initialDay)
        open()
        wheel.positionViewAtIndex(picker.selectedDay - 1, ListView.Center)
        wheel.currentIndex = picker.selectedDay - 1
    }

    anchors.centerIn: parent
    width: parent ? Math.min(440, parent.width - 48) : 340
    padding: 0
    background: Item {
        KivoShadow { target: cardFace; color: Qt.rgba(0, 0, 0, 0.12); offsetY: 6; blur: 24 }
        Rectangle {
            id: cardFace
            anchors.fill: parent
            radius: AppRadius.xxlAll
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
        }
    }

    DueDatePickerWidgetState {
        id: picker
        onDaySelected: function (day) { if (card.callback) card.callback(day) }
        onCloseRequested: card.close()
    }

    contentItem: Column {
        padding: 24
        spacing: 16
        KivoText {
            objectName: "dueDateTitle"
            width: card.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: CatalogueText.get("due_date_reminder", LocalizationsScope.languageCode)  // Credit card due date
            textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
        }
        Item {
            width: card.width - 48
            height: 180
            Rectangle {
                anchors.centerIn: parent
                width: parent.width
                height: 40
                radius: 10
                color: KivoTheme.primary50
                border.width: 1
                border.color: KivoTheme.primary200
            }
            ListView {
                id: wheel
                objectName: "dueDateWheel"
                anchors.fill: parent
                clip: true
                model: picker.rows
                highlightRangeMode: ListView.StrictlyEnforceRange
                preferredHighlightBegin: 70
                preferredHighlightEnd: 110
                snapMode: ListView.SnapToItem
                boundsBehavior: Flickable.StopAtBounds
                onCurrentIndexChanged: if (currentIndex >= 0) picker.selectedDay = currentIndex + 1
                delegate: Item {
                    required property string modelData
                    required property int index
                    width: wheel.width
                    height: 40
                    KivoText {
                        objectName: "dueDateRow_" + (index + 1)
                        anchors.centerIn: parent
                        text: modelData
                        textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {
                            fontWeight: index === wheel.currentIndex ? 600 : 400,
                            color: index === wheel.currentIndex ? KivoTheme.primaryText : KivoTheme.secondaryText})
                    }
                }
            }
        }
        KivoText {
            objectName: "dueDateDescription"
            width: card.width - 48
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: CatalogueText.get("due_date_description", LocalizationsScope.languageCode)  // You'll be reminded 1 day before this date each month
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        FFButtonWidget {
            objectName: "dueDateConfirm"
            width: card.width - 48
            text: CatalogueText.get("dclnu54a", LocalizationsScope.languageCode)  // Confirm
            options.height: 48
            options.borderRadius: 14
            action: function () { return picker.confirmTask() }
        }
    }
}
