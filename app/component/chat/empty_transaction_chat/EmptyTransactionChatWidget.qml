import QtQuick
import Dovra

// What the chat shows before its first message: two lines that grow into place, with
// the offline pair when the device has no network.
Item {
    id: root
    objectName: "emptyTransactionChat"
    EmptyTransactionChatModel {}
    property bool isOffline: false
    // The offline texts, written in code; the chat page hands them in.
    property string offlineTitle
    property string offlineBody

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    Column {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 8

        Repeater {
            model: [root.isOffline ? root.offlineTitle : root.text("tbjijs3m"), // No transaction recorded in the past 48 hours.
                    root.isOffline ? root.offlineBody : root.text("g115t80q")]  // Start chatting with Dovra to add new transaction.
            KivoText {
                objectName: "emptyChatText" + index
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: modelData
                textStyle: KivoTheme.bodyMedium
                opacity: 0
                scale: 2
                SequentialAnimation on opacity {
                    PauseAnimation { duration: ReduceMotion.enabled ? 0 : 300 }
                    NumberAnimation { to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
                }
                SequentialAnimation on scale {
                    PauseAnimation { duration: ReduceMotion.enabled ? 0 : 300 }
                    NumberAnimation { to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
                }
            }
        }
    }
}
