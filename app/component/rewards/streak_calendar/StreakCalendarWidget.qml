import QtQuick
import Dovra

// The streak calendar: the app state's month, Monday first, a coin over every day of
// it the user logged on and today's number framed; arrows move the month, the round
// button returns to this one. It loads nothing: the page hands its model the rows.
Rectangle {
    id: root
    required property StreakCalendarModel model
    implicitHeight: column.implicitHeight + 24
    radius: 8
    color: KivoTheme.primaryBackground

    Column {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        spacing: 8

        Item {
            width: parent.width
            height: 40
            Row {
                anchors.centerIn: parent
                spacing: 4
                KivoIconButton {
                    objectName: "streakPreviousMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "play_arrow"
                    rotation: 180
                    buttonSize: 36
                    borderRadius: 18
                    action: function () { root.model.previousMonth() }
                }
                KivoText {
                    objectName: "streakMonthName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.monthName
                    font.pixelSize: 16
                }
                KivoText {
                    objectName: "streakYear"
                    anchors.verticalCenter: parent.verticalCenter
                    text: root.model.yearText
                    font.pixelSize: 16
                    font.weight: Font.DemiBold
                }
                KivoIconButton {
                    objectName: "streakNextMonth"
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "play_arrow"
                    buttonSize: 36
                    borderRadius: 18
                    action: function () { root.model.nextMonth() }
                }
            }
            KivoIconButton {
                objectName: "streakThisMonth"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                iconName: "autorenew"
                buttonSize: 36
                borderRadius: 18
                borderColor: KivoTheme.alternate
                borderWidth: 1
                action: function () { root.model.thisMonth() }
            }
        }

        Grid {
            id: grid
            objectName: "streakGrid"
            width: parent.width
            columns: 7
            rowSpacing: 16
            readonly property real cellWidth: width / 7

            Repeater {
                model: root.model.weekdayLabels
                delegate: Item {
                    required property string modelData
                    width: grid.cellWidth
                    height: 36
                    CalendarDayLabelWidget { anchors.centerIn: parent; weekdayText: parent.modelData }
                }
            }
            Repeater {
                objectName: "streakCells"
                model: root.model.cells
                delegate: Item {
                    id: cell
                    required property var modelData
                    required property int index
                    objectName: "streakCell_" + index
                    width: grid.cellWidth
                    height: Math.min(grid.cellWidth / 1.1, 52)
                    Column {
                        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
                        spacing: 2
                        StreakCoin {
                            objectName: "streakCoin"
                            anchors.horizontalCenter: parent.horizontalCenter
                            opacity: cell.modelData.coin ? 1 : 0
                        }
                        Rectangle {
                            width: 36
                            height: 24
                            radius: 8
                            color: "transparent"
                            border.width: 1
                            border.color: cell.modelData.today ? KivoTheme.primary : "transparent"
                            KivoText {
                                anchors.centerIn: parent
                                text: cell.modelData.dayNumber
                                textStyle: KivoTheme.bodySmall
                                color: cell.modelData.inMonth ? KivoTheme.primaryText : KivoTheme.alternate
                            }
                        }
                    }
                }
            }
        }
    }
}
