import QtQuick
import Dovra

// Asks before the owner deletes the wallet for everyone. `cancelled` or `finished`
// tells the opener, which closes the dialog.
CategoryConfirmCard {
    id: dialog
    objectName: "confirmDeleteWallet"
    property alias wallet: deleteState.wallet
    readonly property alias dialogState: deleteState
    readonly property string lang: LocalizationsScope.languageCode
    signal finished()

    ConfirmDeleteWalletWidgetState {
        id: deleteState
        onFinished: dialog.finished()
    }
    heading: CatalogueText.get("smsf17b9", lang)  // "Are you sure?"
    // "Deleting this wallet will delete all the associated data with it and is irreversible."
    message: CatalogueText.get("zg79hjwq", lang)
    cancelText: CatalogueText.get("9p6muvwh", lang)  // "Cancel"
    confirmText: CatalogueText.get("s5jx9y8c", lang)  // "Confirm"
    confirmAction: function () { return deleteState.confirm() }
    cancelName: "deleteWalletCancel"
    confirmName: "deleteWalletConfirm"
}
