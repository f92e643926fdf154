import QtQuick
import QtQuick.Layouts
import Dovra

// One row of the chat: the user's message or picture, or the assistant's reply with
// its progress bubbles, budget chip and transaction card; a day label above the first
// row of a day. A long press starts a selection, a tap in selection mode toggles it.
Column {
    id: root
    property var row: ({})
    property int rowIndex: 0
    property var pageState
    // Opens the full-screen viewer on a picture.
    signal pictureTapped(string url)

    readonly property string language: LocalizationsScope.languageCode
    readonly property var rowId: row.id
    readonly property bool isUser: row.role === "user"
    readonly property bool isAssistant: row.role === "assistant"
    readonly property string message: row.message === undefined || row.message === null ? "" : String(row.message)
    readonly property bool isCardRow: row.is_transaction === true || row.is_edited === true
    readonly property bool selected: pageState.selection.selectedChatIds.indexOf(rowId) >= 0
    // The analysis agent's text streamed into this row so far, and its status line
    // until the first words arrive (both read per row).
    readonly property string agentText: agentTextFor(rowId, pageState.agentBuffer)
    readonly property string displayMessage: agentText.length > 0 ? agentText : message
    readonly property string statusText: agentText.length === 0 ? agentStatusFor(rowId, pageState.agentStatus) : ""
    readonly property bool hasCard: row.transaction_id !== undefined && row.transaction_id !== null
    readonly property var transferTypes: ["Transfer", "Savings", "Debt", "Challenge", "Lend", "Borrow"]

    function text(key) { return CatalogueText.get(key, language) }
    // The agent's fields are passed in so the bindings follow them.
    function agentTextFor(id, buffer) {
        return id !== undefined ? pageState.agentTextOf(id) : ""
    }
    function agentStatusFor(id, status) {
        return id !== undefined ? pageState.agentStatusOf(id) : ""
    }

    width: parent ? parent.width : 0
    spacing: 0

    ChatDayLabel {
        visible: root.pageState.listRows.opensNewDay(root.rowIndex)
        height: visible ? implicitHeight : 0
        text: visible ? root.pageState.listRows.dayLabelAt(root.rowIndex, root.language) : ""
    }

    Item {
        id: body
        objectName: "chatRow_" + root.rowId
        width: root.width
        height: stack.implicitHeight + 8

        // Behind the bubbles: taps and long presses that no inner control takes.
        MouseArea {
            anchors.fill: parent
            onPressAndHold: root.pageState.selection.handleChatLongPress(root.rowId)
            onClicked: root.pageState.selection.handleChatTap(root.rowId)
        }

        Column {
            id: stack
            x: 16
            y: 4
            width: body.width - 32
            spacing: 6

            // The user's message, or the thumbnail of a picture.
            Rectangle {
                objectName: "userBubble"
                visible: root.isUser
                anchors.right: parent.right
                readonly property bool picture: root.pageState.isImageMessage(root.message)
                width: picture ? 75 + 16 : Math.min(userText.implicitWidth, stack.width * 0.65 - 24) + 24
                height: picture ? 75 + 16 : userText.height + 16
                radius: 16
                color: KivoTheme.primary
                KivoText {
                    id: userText
                    visible: !parent.picture
                    x: 12
                    y: 8
                    width: Math.min(implicitWidth, stack.width * 0.65 - 24)
                    wrapMode: Text.Wrap
                    text: root.message.length > 0 ? root.message : "message"
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: "white"})
                }
                Image {
                    id: thumbnail
                    objectName: "chatPictureThumbnail"
                    visible: parent.picture
                    x: 8
                    y: 8
                    width: 75
                    height: 75
                    fillMode: Image.PreserveAspectCrop
                    source: !parent.picture ? ""
                            : status === Image.Error ? "qrc:/qt/qml/Dovra/assets/images/error_image.png" : root.message
                    opacity: status === Image.Ready ? 1 : 0
                    Behavior on opacity { NumberAnimation { duration: 300 } }
                    // The viewer opens also in selection mode.
                    MouseArea { anchors.fill: parent; onClicked: root.pictureTapped(root.message) }
                }
            }

            // The assistant's reply.
            Rectangle {
                objectName: "replyBubble"
                visible: root.isAssistant && root.displayMessage.length > 0
                         && (!root.isCardRow || root.pageState.showsDovraResponse())
                width: replyText.implicitWidth + 24
                height: replyText.implicitHeight + 16
                radius: 16
                color: KivoTheme.secondaryBackground
                MarkdownWidget {
                    id: replyText
                    objectName: "replyText"
                    x: 12
                    y: 8
                    maxWidth: stack.width * 0.65 - 24
                    text: root.displayMessage
                    color: KivoTheme.primaryText
                }
            }

            // A queued message that failed: try again or drop it.
            Row {
                visible: root.isAssistant && root.row.pending_failed === true
                spacing: 8
                FFButtonWidget {
                    objectName: "pendingRetry"
                    text: root.pageState.pageText("retry", root.language)
                    options.width: 100
                    options.height: 32
                    options.borderRadius: 16
                    action: function () { root.pageState.retryPendingRow(root.rowId) }
                }
                FFButtonWidget {
                    objectName: "pendingDiscard"
                    text: root.pageState.pageText("discard", root.language)
                    options.width: 100
                    options.height: 32
                    options.borderRadius: 16
                    options.color: KivoTheme.secondaryBackground
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primaryText})
                    action: function () { root.pageState.discardPendingRow(root.rowId) }
                }
            }

            // What the analysis agent is doing before its first words.
            Rectangle {
                objectName: "statusLine"
                visible: root.isAssistant && root.statusText.length > 0
                width: statusLabel.implicitWidth + 24
                height: statusLabel.implicitHeight + 12
                radius: 12
                color: KivoTheme.secondaryBackground
                clip: true
                KivoText {
                    id: statusLabel
                    anchors.centerIn: parent
                    text: root.statusText
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {fontSize: 12, color: KivoTheme.secondaryText})
                }
                Rectangle {
                    width: parent.width / 3
                    height: parent.height
                    opacity: 0.35
                    gradient: Gradient {
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "transparent" }
                        GradientStop { position: 0.5; color: "white" }
                        GradientStop { position: 1; color: "transparent" }
                    }
                    NumberAnimation on x {
                        from: -statusLabel.width; to: statusLabel.width * 1.5
                        duration: 2000; loops: Animation.Infinite; running: !ReduceMotion.enabled
                    }
                }
            }

            // The reply is being written.
            Rectangle {
                objectName: "typingBubble"
                visible: root.isAssistant && root.pageState.isSending && root.statusText.length === 0
                         && root.displayMessage.length === 0 && !root.isCardRow
                width: 70 + 16
                height: 30 + 12
                radius: 16
                color: KivoTheme.secondaryBackground
                ChatTypingDots { anchors.centerIn: parent }
            }

            // A receipt picture is being read.
            Rectangle {
                objectName: "analyzingBubble"
                visible: root.isAssistant && root.pageState.picture.isSendingPhoto && root.message.length === 0
                         && !root.isCardRow
                width: analyzingRow.implicitWidth + 24
                height: analyzingRow.implicitHeight + 16
                radius: 16
                color: KivoTheme.secondaryBackground
                Row {
                    id: analyzingRow
                    anchors.centerIn: parent
                    KivoText { text: root.text("xajdetvm"); textStyle: KivoTheme.bodyMedium } // Analyzing your image
                    KivoText {
                        text: root.text("hha61wnz") // ...
                        textStyle: KivoTheme.bodyMedium
                        SequentialAnimation on opacity {
                            loops: Animation.Infinite
                            running: !ReduceMotion.enabled
                            NumberAnimation { from: 0.2; to: 1; duration: 600 }
                            NumberAnimation { from: 1; to: 0.2; duration: 600 }
                        }
                    }
                }
            }

            // How much of the category's budget is left.
            Loader {
                id: chipLoader
                readonly property string budget: root.isAssistant && root.pageState.budgetStatusLoaded
                                                 && root.pageState.showsBudgetChips() && root.row.category_id !== undefined
                                                 && root.row.category_id !== null
                                                 ? root.pageState.budgetStatusText(root.row.category_id) : ""
                active: budget.length > 0
                visible: active
                // The chip's view by its file: its name is also the chip's own state type.
                source: "qrc:/qt/qml/Dovra/component/budget/budget_status_chip/BudgetStatusChipWidget.qml"
                onLoaded: {
                    item.budgetProgress = Qt.binding(function () { return chipLoader.budget })
                    item.symbolOverride = root.row.wallet_currency_symbol === undefined ? null : root.row.wallet_currency_symbol
                    item.maximumWidth = Qt.binding(function () { return stack.width * 0.65 })
                }
            }

            Loader {
                active: root.hasCard
                visible: active
                width: stack.width
                sourceComponent: root.transferTypes.indexOf(root.row.type) >= 0 ? transferCard : categoryCard
            }
        }

        Rectangle {
            objectName: "selectionTint"
            anchors.fill: parent
            visible: root.selected
            color: KivoTheme.primary
            opacity: 0.15
        }
    }

    Component {
        id: categoryCard
        ChatCategoryCard {
            row: root.row
            pageState: root.pageState
            onTapped: root.pageState.tapCard(root.row)
            onHeld: root.pageState.selection.handleChatLongPress(root.row.id)
        }
    }
    Component {
        id: transferCard
        ChatTransferCard { row: root.row; pageState: root.pageState }
    }
}
