import QtQuick
import Dovra

// One row of the tutorial's chat: the user's message or picture at the right, the
// assistant's message, or while it is awaited its typing or "Analyzing your image"
// bubble, at the left, and the card of an entry the row links.
Column {
    id: root
    property var row: ({})
    property var pageState
    readonly property string language: LocalizationsScope.languageCode
    readonly property string message: row.message === undefined || row.message === null ? "" : String(row.message)
    readonly property bool isUser: row.role === "user"
    readonly property bool awaitsReply: row.role === "assistant" && message.length === 0 && row.is_transaction !== true
    readonly property bool isPicture: isUser && pageState.isImageMessage(message)
    readonly property real bubbleWidth: width * 0.6

    function text(key) { return CatalogueText.get(key, language) }

    spacing: 6
    objectName: "onboardingChatRow_" + row.id

    OnboardingChatBubble {
        objectName: "onboardingUserBubble"
        visible: root.isUser && !root.isPicture
        anchors.right: parent.right
        maxWidth: root.bubbleWidth
        KivoText {
            width: Math.min(implicitWidth, root.bubbleWidth - 24)
            wrapMode: Text.Wrap
            text: root.message.length > 0 ? root.message : "message"
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: "white"})
        }
    }

    Image {
        objectName: "onboardingPictureThumbnail"
        visible: root.isPicture
        anchors.right: parent.right
        width: 75
        height: 75
        fillMode: Image.PreserveAspectCrop
        source: !root.isPicture ? "" : status === Image.Error ? "qrc:/qt/qml/Dovra/assets/images/error_image.png" : root.message
        opacity: status === Image.Ready ? 1 : 0
        Behavior on opacity { NumberAnimation { duration: 500 } }
        MouseArea { anchors.fill: parent; onClicked: root.pageState.openPictureViewer(root.message) }
    }

    OnboardingChatBubble {
        objectName: "onboardingReplyBubble"
        visible: root.row.role === "assistant" && root.message.length > 0
        squareCorner: Qt.BottomLeftCorner
        color: KivoTheme.secondaryBackground
        maxWidth: root.bubbleWidth
        KivoText {
            width: Math.min(implicitWidth, root.bubbleWidth - 24)
            wrapMode: Text.Wrap
            text: root.message
            textStyle: KivoTheme.bodyMedium
        }
    }

    OnboardingChatBubble {
        objectName: "onboardingTypingBubble"
        visible: root.awaitsReply && root.pageState.isAssistantTyping
        squareCorner: Qt.BottomLeftCorner
        color: KivoTheme.secondaryBackground
        ChatBubbleAnimation {}
    }

    OnboardingChatBubble {
        objectName: "onboardingAnalysingBubble"
        visible: root.awaitsReply && root.pageState.isAnalysingImage
        squareCorner: Qt.BottomLeftCorner
        color: KivoTheme.secondaryBackground
        maxWidth: root.bubbleWidth
        Row {
            KivoText { text: root.text("ex6pt66n"); textStyle: KivoTheme.bodyMedium } // Analyzing your image
            KivoText {
                text: root.text("z4fypuhb") // ...
                textStyle: KivoTheme.bodyMedium
                SequentialAnimation on opacity {
                    loops: Animation.Infinite
                    running: !ReduceMotion.enabled
                    NumberAnimation { from: 0; to: 1; duration: 2000; easing.type: Easing.InOutQuad }
                }
            }
        }
    }

    Loader {
        active: root.row.transaction_id !== undefined && root.row.transaction_id !== null
        visible: active
        width: root.width
        sourceComponent: ChatCategoryCard {
            row: root.row
            pageState: root.pageState
            labelsNeedTheirFlag: true
            onTapped: root.pageState.openTransactionEdit(root.row)
        }
    }
}
