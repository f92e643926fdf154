import QtQuick

// A hosted widget's menu: headings and rows to pick, the current choice ticked. Arrow
// keys move, Enter picks, Escape closes.
Rectangle {
    id: menu
    property QtObject host
    property string instanceId
    property var rows: []
    property var colors: ({})
    width: 260
    height: Math.min(list.contentHeight + 8, 520)
    color: colors.background || "white"
    border.color: colors.secondary || "gray"
    focus: true

    function pick(index) {
        if (index >= 0 && !menu.rows[index].heading) menu.host.pickMenuRow(menu.instanceId, index)
    }

    ListView {
        id: list
        anchors { fill: parent; margins: 4 }
        clip: true
        model: menu.rows
        currentIndex: -1
        keyNavigationEnabled: false
        delegate: Rectangle {
            required property var modelData
            required property int index
            width: ListView.view.width
            height: modelData.heading ? 24 : (modelData.subtitle ? 38 : 28)
            color: ListView.isCurrentItem || area.containsMouse ? Qt.rgba(0.5, 0.5, 0.5, 0.18) : "transparent"
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: modelData.heading ? 8 : 26 }
                Text {
                    text: modelData.text
                    font.pixelSize: modelData.heading ? 11 : 13
                    font.bold: modelData.heading
                    color: modelData.heading ? (menu.colors.secondary || "gray") : (menu.colors.primary || "black")
                    elide: Text.ElideRight
                    width: parent.width - 8
                }
                Text {
                    visible: text !== ""
                    text: modelData.heading ? "" : modelData.subtitle
                    font.pixelSize: 10
                    color: menu.colors.secondary || "gray"
                    elide: Text.ElideRight
                    width: parent.width - 8
                }
            }
            Text {
                visible: modelData.checked
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                text: "✓"
                font.pixelSize: 13
                color: menu.colors.primary || "black"
            }
            MouseArea {
                id: area
                anchors.fill: parent
                hoverEnabled: true
                enabled: !modelData.heading
                onClicked: menu.pick(index)
            }
        }
    }

    function step(by) {
        let i = list.currentIndex
        for (let n = 0; n < menu.rows.length; ++n) {
            i = (i + by + menu.rows.length) % menu.rows.length
            if (!menu.rows[i].heading) { list.currentIndex = i; return }
        }
    }
    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Escape) menu.host.closeMenu()
        else if (event.key === Qt.Key_Down) step(1)
        else if (event.key === Qt.Key_Up) step(-1)
        else if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) menu.pick(list.currentIndex)
        else return
        event.accepted = true
    }
}
