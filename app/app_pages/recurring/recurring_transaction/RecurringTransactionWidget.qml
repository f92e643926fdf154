import QtQuick
import QtQuick.Controls
import Dovra

// The recurring transactions of the current wallet: a header with the sort menu (two
// or more definitions) and the close button, the cards or the empty state, and the
// "Add recurring" button. Offline it says so; a failed load offers a retry.
Item {
    id: page
    objectName: "recurringTransactionPage"
    property RoutePageEntry routePage
    readonly property alias pageState: listState

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    RecurringTransactionWidgetState { id: listState }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Item {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        // Long titles (Spanish, French) take a second line rather than being cut.
        height: Math.max(44, recurringTitle.implicitHeight)
        KivoText {
            id: recurringTitle
            objectName: "recurringTitle"
            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            anchors.right: sortButton.visible ? sortButton.left : closeButton.left
            anchors.rightMargin: 8
            wrapMode: Text.WordWrap
            maximumLineCount: 2
            elide: Text.ElideRight
            text: page.text("xpgvquj6") // Recurring transactions
            textStyle: KivoTheme.headlineSmall
        }
        KivoIconButton {
            id: sortButton
            objectName: "sortButton"
            visible: listState.showSortButton && listState.online
            anchors.right: closeButton.left
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            iconName: "sort"
            buttonSize: 40
            borderRadius: 20
            action: function () { sortMenu.open() }
        }
        KivoIconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { listState.close() }
        }
    }

    Item {
        id: body
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 8 }

        KivoSpinner {
            anchors.centerIn: parent
            visible: listState.online && listState.loading && listState.cards.length === 0
        }

        Column {
            objectName: "recurringLoadFailed"
            anchors.centerIn: parent
            width: parent.width - 48
            spacing: 12
            visible: listState.online && listState.loadFailed && !listState.loading
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: listState.loadFailedText
                textStyle: KivoTheme.bodyLarge
            }
            FFButtonWidget {
                objectName: "retryButton"
                anchors.horizontalCenter: parent.horizontalCenter
                text: listState.retryText
                options.width: 140
                options.height: 40
                options.borderRadius: 20
                action: function () { listState.reload() }
            }
        }

        EmptyStatsWidget {
            objectName: "recurringEmpty"
            anchors.centerIn: parent
            width: parent.width - 48
            visible: listState.online && !listState.loading && !listState.loadFailed && listState.cards.length === 0
            title: page.text("53zqy188") // No recurring transaction scheduled.
            message: page.text("onnk0hpe") // Start adding your recurring transactions now!
        }

        ListView {
            id: cardList
            objectName: "recurringList"
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            visible: listState.online && listState.cards.length > 0
            clip: true
            spacing: 16
            model: listState.cards
            // Room under the last card for the add button.
            footer: Item { height: 96 }
            delegate: RecurringCard {
                required property var modelData
                required property int index
                objectName: "recurringCard_" + index
                width: cardList.width
                card: modelData
                onTapped: listState.openEdit(index)
            }
        }
    }

    OfflineFeatureMessageWidget {
        objectName: "recurringOffline"
        anchors.fill: body
        visible: !listState.online
        compact: true
    }

    FFButtonWidget {
        id: addButton
        objectName: "addRecurringButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 20
        text: page.text("e858fjx8") // Add recurring
        iconName: "add"
        iconColor: "white"
        options.width: 190
        options.height: 52
        options.borderRadius: 26
        action: function () { listState.openAdd() }
    }

    KivoPopup {
        id: sortMenu
        objectName: "sortMenu"
        x: page.width - width - 16
        y: header.y + header.height
        width: 200
        padding: 0
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
        }
        contentItem: Column {
            Repeater {
                model: listState.sortChoices
                delegate: Item {
                    required property var modelData
                    required property int index
                    objectName: "sortChoice_" + index
                    width: 200
                    height: 48
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        text: modelData.label
                        textStyle: KivoTheme.bodyMedium
                    }
                    KivoIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        visible: modelData.checked
                        name: "check"
                        size: 20
                        color: KivoTheme.primary
                    }
                    TapHandler {
                        onTapped: {
                            listState.setSort(index)
                            sortMenu.close()
                        }
                    }
                }
            }
        }
    }

    Component.onCompleted: Qt.callLater(listState.start)
}
