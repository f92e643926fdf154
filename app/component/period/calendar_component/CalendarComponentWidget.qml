import QtQuick
import QtQuick.Layouts
import Dovra

// The spending calendar: the month card (header with its arrows and the way back to
// this month, weekday labels, the grid of days with their nets) and the chosen day's
// entries under it. Offline (a failed read) the whole of it gives way to the offline
// message, whose back arrow asks the host to leave.
Item {
    id: root
    property alias initialDay: calendar.initialDay
    readonly property alias calendarState: calendar
    signal backRequested()

    CalendarComponentWidgetState { id: calendar }

    InlineLoadingWidget {
        anchors.centerIn: parent
        visible: calendar.stage === CalendarComponentWidgetState.Loading
    }
    OfflineFeatureMessageWidget {
        objectName: "calendarOffline"
        anchors.fill: parent
        visible: calendar.stage === CalendarComponentWidgetState.Offline
        onBackRequested: root.backRequested()
    }

    Flickable {
        id: scroller
        objectName: "calendarScroller"
        anchors.fill: parent
        visible: calendar.stage === CalendarComponentWidgetState.Content
        contentHeight: body.implicitHeight + 32
        clip: true

        Column {
            id: body
            x: 16
            width: scroller.width - 32
            spacing: 16

            Rectangle {
                width: parent.width
                height: monthCard.implicitHeight + 24
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate

                Column {
                    id: monthCard
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                    spacing: 8

                    // The month header: previous, the month's name and year, next, back to this month.
                    Item {
                        width: parent.width
                        height: 40
                        KivoIconButton {
                            objectName: "calendarPreviousMonth"
                            anchors.verticalCenter: parent.verticalCenter
                            iconName: "play_arrow"
                            rotation: 180
                            buttonSize: 40
                            borderRadius: 20
                            action: function () { calendar.previousMonth() }
                        }
                        Row {
                            anchors.centerIn: parent
                            spacing: 6
                            KivoText {
                                objectName: "calendarMonthName"
                                text: calendar.monthName
                                textStyle: KivoTheme.titleMedium
                            }
                            KivoText {
                                text: calendar.yearText
                                textStyle: KivoTheme.titleMedium
                                font.weight: Font.DemiBold
                                font.pixelSize: KivoTheme.titleMedium.fontSize
                            }
                        }
                        Row {
                            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                            KivoIconButton {
                                objectName: "calendarNextMonth"
                                iconName: "play_arrow"
                                buttonSize: 40
                                borderRadius: 20
                                action: function () { calendar.nextMonth() }
                            }
                            KivoIconButton {
                                objectName: "calendarThisMonth"
                                iconName: "restart_alt"
                                buttonSize: 40
                                borderRadius: 20
                                action: function () { calendar.thisMonth() }
                            }
                        }
                    }

                    Grid {
                        id: grid
                        objectName: "calendarGrid"
                        width: parent.width
                        columns: 7
                        readonly property real cellWidth: width / 7

                        Repeater {
                            model: calendar.weekdayLabels
                            delegate: Item {
                                required property string modelData
                                width: grid.cellWidth
                                height: 36
                                CalendarDayLabelWidget { anchors.centerIn: parent; weekdayText: parent.modelData }
                            }
                        }
                        Repeater {
                            objectName: "calendarCells"
                            model: calendar.cells
                            delegate: Item {
                                id: cell
                                required property var modelData
                                required property int index
                                objectName: "calendarCell_" + index
                                width: grid.cellWidth
                                height: 52
                                Rectangle {
                                    anchors { fill: parent; margins: 2 }
                                    radius: 10
                                    color: cell.modelData.selected ? KivoTheme.primary100 : "transparent"
                                    border.width: cell.modelData.selected || cell.modelData.today ? 1 : 0
                                    border.color: cell.modelData.selected ? KivoTheme.primary300 : KivoTheme.primary
                                }
                                Column {
                                    anchors.centerIn: parent
                                    spacing: 2
                                    KivoText {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        text: cell.modelData.dayNumber
                                        textStyle: KivoTheme.bodyMedium
                                        color: cell.modelData.otherMonth ? KivoTheme.alternate : KivoTheme.primaryText
                                    }
                                    KivoText {
                                        objectName: "cellAmount"
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        visible: cell.modelData.amountText !== ""
                                        text: cell.modelData.amountText
                                        font.pixelSize: 12
                                        color: cell.modelData.negative ? KivoTheme.error : KivoTheme.success
                                    }
                                }
                                TapHandler { onTapped: calendar.tapCell(cell.index) }
                            }
                        }
                    }
                }
            }

            // The chosen day's entries, its heading and total on the first.
            Column {
                objectName: "calendarDaySection"
                width: parent.width
                spacing: 8
                visible: calendar.hasDaySection
                Repeater {
                    model: calendar.dayEntries
                    delegate: KivoAnimated {
                        id: wrapper
                        required property int index
                        required property var model
                        width: body.width
                        height: row.implicitHeight
                        info: AnimationInfo {
                            AnimationEffect { kind: AnimationEffect.Move; duration: 300; begin: Qt.point(0, -10); end: Qt.point(0, 0); curve: Easing.InOutQuad }
                            AnimationEffect { kind: AnimationEffect.Fade; duration: 300; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                        }
                        TransactionModelRow {
                            id: row
                            width: wrapper.width
                            index: wrapper.index
                            rowModel: wrapper.model
                            onTapped: (i) => calendar.tapEntry(i)
                            onPictureTapped: (url) => imageViewer.show(url)
                        }
                    }
                }
            }
        }
    }
    ImageViewerDialog { id: imageViewer }
    Component.onCompleted: Qt.callLater(calendar.start)
}
