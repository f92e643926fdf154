import QtQuick
import QtQuick.Controls
import Dovra

// The edit form of one stored expense or income.
TransactionFormPage {
    id: page
    objectName: "editTransactionPage"
    property RoutePageEntry routePage
    // Route parameters, as column maps of the rows; each may be empty.
    property var transaction: ({})
    property var availableWallet: []
    property var chatHistory: ({})

    formState: EditTransactionWidgetState {
        id: editState
        transaction: page.transaction
        availableWallet: page.availableWallet
        chatHistory: page.chatHistory
    }
    titleKey: "kd6p87hu" // Edit transaction
    subtitleKey: "oiow2vft" // Edit your transaction below.
    labelKeys: ({item: "t9bgc9un", amount: "ff2f0lvg", date: "pau5z803", note: "xy7rrvcw", // Item; Amount; Date; Note
                 // Category; Subcategory (optional); Attached image
                 category: "hj6ihi4f", subcategory: "361u77ne", picture: "sf91cnyq"})

    ListView {
        objectName: "walletChips"
        visible: count > 0
        width: parent.width
        height: 40
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: editState.walletChips
        delegate: Rectangle {
            required property var modelData
            objectName: "walletChip_" + modelData.id
            width: chipRow.implicitWidth + 28
            height: 36
            radius: 18
            color: modelData.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
            border.width: 1
            border.color: modelData.selected ? KivoTheme.primary : KivoTheme.alternate
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 6
                KivoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: modelData.name
                    textStyle: KivoTheme.labelLarge
                }
                Rectangle {
                    visible: modelData.selected
                    anchors.verticalCenter: parent.verticalCenter
                    width: 16
                    height: 16
                    radius: 8
                    color: KivoTheme.primary
                    KivoIcon {
                        anchors.centerIn: parent
                        name: "check"
                        size: 12
                        color: "white"
                    }
                }
            }
            TapHandler { onTapped: editState.selectWallet(modelData.id) }
        }
    }

    FFButtonWidget {
        objectName: "saveButton"
        width: parent.width
        text: page.text("nu8rb277") // Save
        options.height: 50
        options.borderRadius: 16
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { return editState.saveTask() }
    }
    FFButtonWidget {
        objectName: "deleteButton"
        width: parent.width
        text: page.text("34m7k0s6") // Delete transaction
        options.height: 50
        options.borderRadius: 16
        options.color: KivoTheme.error
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { if (editState.hasTransaction) deleteDialog.open() }
    }

    KivoPopup {
        id: deleteDialog
        objectName: "deleteDialog"
        anchors.centerIn: parent
        width: Math.min(440, (parent ? parent.width : 440) - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteTransactionWidget {
            transaction: page.transaction
            // A tap inside the dialog outside a field takes the keyboard away.
            TapHandler { onTapped: deleteDialog.contentItem.forceActiveFocus() }
            onCancelled: deleteDialog.close()
            onDeleted: {
                deleteDialog.close()
                editState.close()
            }
        }
    }

    Component.onCompleted: Qt.callLater(editState.start)
}
