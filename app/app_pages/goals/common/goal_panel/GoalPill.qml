import QtQuick
import Dovra

// A pill of a goal page: an icon before a text on a rounded surface, as wide as they
// are and the padding.
GoalPanel {
    id: pill
    property alias icon: icon.name
    property alias iconSize: icon.size
    property alias iconColor: icon.color
    property alias text: label.text
    property alias textStyle: label.textStyle
    property alias textColor: label.color
    property alias textName: label.objectName
    property real padding: 20

    width: row.implicitWidth + padding
    radius: height / 2
    Row {
        id: row
        anchors.centerIn: parent
        spacing: 4
        KivoIcon { id: icon; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
        KivoText { id: label }
    }
}
