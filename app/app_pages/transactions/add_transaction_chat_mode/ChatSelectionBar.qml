import QtQuick
import QtQuick.Layouts
import Dovra

// In place of the header while messages are selected: close, the count, copy (one
// message only) and delete.
Item {
    id: bar
    objectName: "chatSelectionBar"
    property var pageState
    readonly property int count: pageState.selection.selectedChatIds.length
    implicitHeight: 56

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 8
        anchors.rightMargin: 8
        spacing: 4
        KivoIconButton {
            objectName: "selectionClose"
            iconName: "close"
            action: function () { bar.pageState.selection.toggleSelectionMode() }
        }
        KivoText {
            objectName: "selectionCount"
            text: bar.count
            textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
        }
        KivoText {
            objectName: "selectionWord"
            Layout.fillWidth: true
            text: bar.pageState.selectedWord(bar.count, LocalizationsScope.languageCode)
            textStyle: KivoTheme.titleMedium
            color: KivoTheme.secondaryText
        }
        KivoIconButton {
            objectName: "selectionCopy"
            visible: bar.count === 1
            iconName: "content_copy"
            action: function () { bar.pageState.selection.copySelectedMessage() }
        }
        KivoIconButton {
            objectName: "selectionDelete"
            iconName: "delete_outline"
            iconColor: KivoTheme.error
            action: function () { bar.pageState.selection.deleteSelected() }
        }
    }
}
