import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A page whose whole face is a tap target, as the settings cards are, under the
// presenter's popups and a sheet and a choice sheet whose rows are tap handlers.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    property int rowTaps: 0
    property int rowWheels: 0
    property string picked: ""
    readonly property var popups: ({sheet: sheet, choiceSheet: choiceSheet})

    Rectangle {
        objectName: "rowBelow"
        anchors.fill: parent
        color: KivoTheme.secondaryBackground
        TapHandler { onTapped: window.rowTaps++ }
        WheelHandler { onWheel: window.rowWheels++ }
    }

    KivoSheet {
        id: sheet
        title: "A sheet"
        Rectangle {
            objectName: "sheetRow"
            width: parent.width
            height: 48
            color: KivoTheme.primary100
            TapHandler { onTapped: { window.picked = "sheet"; sheet.close() } }
        }
    }
    KivoChoiceSheet {
        id: choiceSheet
        title: "A choice"
        choices: ["EUR", "JPY", "USD"]
        delegate: Rectangle {
            required property var modelData
            objectName: "choice_" + modelData
            width: parent ? parent.width : 0
            height: 48
            color: "transparent"
            KivoText { anchors.centerIn: parent; text: parent.modelData }
            TapHandler { onTapped: { window.picked = parent.modelData; choiceSheet.close() } }
        }
    }

    PresenterHost {}
}
