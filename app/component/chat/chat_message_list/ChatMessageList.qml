import QtQuick
import QtQuick.Controls
import Dovra

// The conversation of the current wallet, newest at the bottom: queued messages first,
// then the fetched rows; a spinner at the top while an older page loads. An empty
// chat shows the empty-chat view instead.
Item {
    id: root
    objectName: "chatMessageList"
    property var pageState
    readonly property var rows: pageState.listRows
    readonly property alias listView: list
    readonly property string language: LocalizationsScope.languageCode

    EmptyTransactionChatWidget {
        anchors.fill: parent
        visible: root.rows.count === 0
        isOffline: !root.pageState.hasNetworkInterface
        offlineTitle: root.pageState.pageText("offlineHistoryTitle", root.language)
        offlineBody: root.pageState.pageText("offlineHistoryBody", root.language)
    }

    ListView {
        id: list
        objectName: "chatListView"
        anchors.fill: parent
        visible: root.rows.count > 0
        clip: true
        verticalLayoutDirection: ListView.BottomToTop
        // Older rows are built as they scroll into view.
        cacheBuffer: 400
        model: root.rows
        delegate: ChatMessageRow {
            width: list.width
            row: model.row
            rowIndex: index
            pageState: root.pageState
            onPictureTapped: function (url) { viewer.show(url) }
        }
        footer: Item {
            width: list.width
            height: root.pageState.hasMoreChats || root.pageState.isLoadingMoreChats ? 40 : 0
            KivoSpinner {
                objectName: "chatPagingSpinner"
                anchors.centerIn: parent
                width: 20
                height: 20
                color: KivoTheme.primary
                visible: root.pageState.isLoadingMoreChats
            }
        }
        // Near the oldest row (the top) a page of older rows is asked for; also when
        // every loaded row fits on the screen, where there is nothing to scroll.
        function checkPaging() {
            if (count === 0) return
            const maxExtent = Math.max(0, contentHeight - height)
            root.pageState._onChatScroll(maxExtent - (contentY - originY), maxExtent)
        }
        onContentYChanged: Qt.callLater(checkPaging)
        onContentHeightChanged: {
            keepNewestInView()
            Qt.callLater(checkPaging)
        }

        // The newest end (the bottom) stays in view while the user has not scrolled
        // away from it: a row there that grows (a streamed answer) or a list that gets
        // shorter would otherwise leave the newest message partly below the edge.
        property bool followsNewest: true
        function keepNewestInView() {
            if (followsNewest) contentY = originY + contentHeight - height
        }
        onHeightChanged: keepNewestInView()
        onMovementStarted: followsNewest = false
        onMovementEnded: followsNewest = contentY >= originY + contentHeight - height - 1

        // New rows start the list over at its newest end; a user who scrolled away (to
        // a page of older rows that just arrived, say) keeps the row they were reading
        // where it stood: noted before the model reads its rows again, placed after.
        property var anchorId: undefined
        property real anchorOffset: 0
        function noteAnchor() {
            const anchorIndex = followsNewest ? -1 : indexAt(width / 2, contentY + height / 2)
            const anchorItem = anchorIndex >= 0 ? itemAtIndex(anchorIndex) : null
            anchorId = anchorItem ? root.rows.rowIdAt(anchorIndex) : undefined
            anchorOffset = anchorItem ? anchorItem.y - contentY : 0
        }
        function restoreAnchor() {
            const id = anchorId
            anchorId = undefined
            if (id === undefined) return
            const index = root.rows.indexOfRow(id)
            if (index < 0) return
            positionViewAtIndex(index, ListView.Center)
            const item = itemAtIndex(index)
            if (item) contentY = item.y - anchorOffset
        }
        Connections {
            target: root.rows
            function onModelAboutToBeReset() { list.noteAnchor() }
            function onRowsReplaced() { list.restoreAnchor() }
        }
    }

    ChatPictureViewer { id: viewer; parent: Overlay.overlay }
}
