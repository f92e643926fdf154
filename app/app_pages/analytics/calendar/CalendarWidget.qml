import QtQuick
import Dovra

// The spending calendar's page: "Calendar" with a close button, the calendar under it
// opened on today (the calendar's own default: the app clock's day).
Item {
    id: page
    objectName: "calendarPage"
    property RoutePageEntry routePage
    readonly property alias pageState: pageState
    readonly property alias calendarState: calendar.calendarState

    CalendarWidgetState {
        id: pageState
        onConnectionChanged: calendar.calendarState.requery()
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }
    Item {
        id: titleRow
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        height: 44
        KivoText {
            anchors.verticalCenter: parent.verticalCenter
            text: CatalogueText.get("8bqxajke", LocalizationsScope.languageCode) // Calendar
            textStyle: KivoTheme.headlineSmall
            // A weight of its own keeps the style's size only when given again.
            font.weight: Font.DemiBold
            font.pixelSize: KivoTheme.headlineSmall.fontSize
        }
        KivoIconButton {
            objectName: "calendarClose"
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { pageState.close() }
        }
    }
    CalendarComponentWidget {
        id: calendar
        anchors { left: parent.left; right: parent.right; top: titleRow.bottom; bottom: parent.bottom; topMargin: 8 }
        onBackRequested: pageState.close()
    }
    Keys.onEscapePressed: pageState.close()
    Component.onCompleted: Qt.callLater(pageState.start)
}
