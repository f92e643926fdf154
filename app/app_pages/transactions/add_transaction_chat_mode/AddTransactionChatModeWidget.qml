import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The chat page: the header (or the selection bar), the wallet chip, the conversation,
// the two shortcuts, the ask chips, the input bar and the memory link; the offline
// banner over the top. Until the first fetch answers, the loading view alone.
Item {
    id: page
    objectName: "addTransactionChatModePage"
    property RoutePageEntry routePage
    // Route parameters.
    property string prefill
    property string source
    property var walletId: 0
    readonly property alias pageState: chat
    readonly property alias messageList: messageList
    readonly property alias inputBar: inputBar
    // Where the ask suggestion chips stand, above the input bar.
    readonly property alias askChipsSlot: askChipsSlot

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    AddTransactionChatModeWidgetState {
        id: chat
        walletId: page.walletId || 0
        prefill: page.prefill
        source: page.source
        coachMarks.routePage: page.routePage
        Component.onCompleted: initState()
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside the controls takes the keyboard away.
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    BackendQueryLoadingWidget {
        objectName: "chatLoading"
        anchors.centerIn: parent
        visible: chat.chatListLoading
    }
    // A chat that never answers can still be left.
    KivoBackButton {
        visible: chat.chatListLoading
        x: 8
        y: 8
    }

    ColumnLayout {
        anchors.fill: parent
        // The offline banner stands above the header, not over it.
        anchors.topMargin: offlineBanner.visible ? offlineBanner.height : 0
        visible: !chat.chatListLoading
        spacing: 0

        ChatHeader {
            Layout.fillWidth: true
            visible: !chat.selection.isSelectionMode
            pageState: chat
        }
        ChatSelectionBar {
            Layout.fillWidth: true
            visible: chat.selection.isSelectionMode
            pageState: chat
        }

        // The wallet the chat belongs to; with several wallets a tap switches it.
        Rectangle {
            objectName: "walletChip"
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: walletRow.implicitWidth + 24
            implicitHeight: 32
            radius: 16
            color: KivoTheme.secondaryBackground
            border.color: KivoTheme.alternate
            Row {
                id: walletRow
                anchors.centerIn: parent
                spacing: 4
                KivoIcon { name: "account_balance_wallet"; size: 16; color: KivoTheme.primaryText; anchors.verticalCenter: parent.verticalCenter }
                KivoText {
                    objectName: "walletChipName"
                    anchors.verticalCenter: parent.verticalCenter
                    text: FFAppState.currentWalletName || ""
                    textStyle: KivoTheme.labelMedium
                }
                KivoIcon {
                    objectName: "walletChipCaret"
                    visible: chat.hasMultipleWallets
                    name: "expand_more"; size: 16; color: KivoTheme.primaryText
                    anchors.verticalCenter: parent.verticalCenter
                }
            }
            MouseArea {
                anchors.fill: parent
                onClicked: if (chat.hasMultipleWallets) walletSheet.open()
            }
        }

        ChatMessageList {
            id: messageList
            Layout.fillWidth: true
            Layout.fillHeight: true
            pageState: chat
        }

        // Shortcuts: move money between wallets and goals, and the recurring entries.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 6
            Repeater {
                model: [{name: "moveFundChip", icon: "swap_horiz", key: "7df7a3ya"},           // Move fund
                        {name: "recurringChip", icon: "autorenew", key: "pgnyrr5z"}]           // Recurring transaction
                Rectangle {
                    id: shortcut
                    objectName: modelData.name
                    // The icon, its gap and the padding around the label.
                    readonly property real labelRoom: Math.max(0, width - 40)
                    readonly property real labelWidth: Math.ceil(TextFit.textWidth(chipLabel.text, chipLabel.font))
                    // Each keeps its label's width while both fit, and shares the row when not.
                    Layout.alignment: index === 0 ? Qt.AlignLeft : Qt.AlignRight
                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    implicitWidth: labelWidth + 40
                    implicitHeight: 32
                    radius: 16
                    color: KivoTheme.secondaryBackground
                    border.color: KivoTheme.alternate
                    Row {
                        anchors.centerIn: parent
                        spacing: 4
                        KivoIcon { name: modelData.icon; size: 16; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
                        KivoText {
                            id: chipLabel
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(shortcut.labelWidth, shortcut.labelRoom)
                            elide: Text.ElideRight
                            text: page.text(modelData.key)
                            textStyle: KivoTheme.labelMedium
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: {
                            if (index === 1) chat.openRecurringShortcut()
                            else chat.openMoveFund()
                        }
                    }
                }
            }
        }

        Column {
            id: askChipsSlot
            objectName: "askChipsSlot"
            Layout.fillWidth: true
            Loader {
                width: parent.width
                active: chat.coachMarks.showAskChips
                sourceComponent: AskSuggestionChipsWidget {
                    WalkthroughWrapperExtension { key: chat.coachMarks.askChipsKey }
                    onChosen: (question, chipId) => chat._fillAskChip(question, chipId)
                    Component.onCompleted: chat.coachMarks.askChipsRowBuilt()
                }
            }
        }

        ChatInputBar {
            id: inputBar
            Layout.fillWidth: true
            pageState: chat
        }

        // What the assistant has learned about the user's categories.
        Row {
            objectName: "memoryLink"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 8
            spacing: 4
            KivoIcon { name: "psychology"; size: 14; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                text: chat.pageText("memoryLink", LocalizationsScope.languageCode)
                textStyle: KivoTheme.labelSmall
                color: KivoTheme.secondaryText
                font.underline: true
            }
            TapHandler { onTapped: chat.openMemory() }
        }
    }

    CheckInternetWidget {
        id: offlineBanner
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: !chat.hasNetworkInterface && !chat.chatListLoading && !dismissed
        opacity: visible ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 300 } }
        Rectangle { anchors.fill: parent; z: -1; color: KivoTheme.secondaryBackground }
    }

    CoachMarkTourOverlay { anchors.fill: parent; tour: chat.coachMarks.chatWalkthrough }
    CoachMarkTourOverlay { anchors.fill: parent; tour: chat.coachMarks.askChipsTour }

    WalletSelectionWidget {
        id: walletSheet
        walletList: chat.walletRowMaps
        allowMixedCurrency: false
        onWalletChanged: chat.walletSelectionChanged()
    }
}
