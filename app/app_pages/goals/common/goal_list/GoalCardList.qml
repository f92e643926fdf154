import QtQuick
import Dovra

// A goal list's cards (the kind's `delegate`, one per card), or the empty view when
// there is none; pulling past the top asks to read the list again.
Item {
    id: area
    property var cards: []
    property string listName
    property string emptyName
    property string emptyTitle
    property string emptyMessage
    property bool listShown: cards.length > 0
    property bool emptyShown: cards.length === 0
    property alias delegate: cardList.delegate
    property alias spacing: cardList.spacing
    signal refreshRequested()

    EmptyStatsWidget {
        objectName: area.emptyName
        anchors.centerIn: parent
        width: parent.width
        visible: area.emptyShown
        title: area.emptyTitle
        message: area.emptyMessage
    }
    ListView {
        id: cardList
        objectName: area.listName
        anchors.fill: parent
        visible: area.listShown
        clip: true
        spacing: 24
        footer: Item { height: 72 }
        model: area.cards
        onDragEnded: if (contentY < -70) area.refreshRequested()
    }
}
