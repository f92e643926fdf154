import QtQuick
import Dovra

// Asks before a member leaves the shared wallet. `cancelled` or `finished` tells the
// opener, which closes the dialog.
CategoryConfirmCard {
    id: dialog
    objectName: "confirmLeaveWallet"
    property alias wallet: leaveState.wallet
    readonly property alias dialogState: leaveState
    readonly property string lang: LocalizationsScope.languageCode
    signal finished()

    ConfirmLeaveWalletWidgetState {
        id: leaveState
        onFinished: dialog.finished()
    }
    heading: CatalogueText.get("nfbibna6", lang)  // "Are you sure?"
    // "You will not have access to the wallet information and transactions anymore after leaving the wallet."
    message: CatalogueText.get("2v5vtnsk", lang)
    cancelText: CatalogueText.get("kuy4vm1t", lang)  // "Cancel"
    confirmText: CatalogueText.get("qwudqgri", lang)  // "Confirm"
    confirmAction: function () { return leaveState.confirm() }
    cancelName: "leaveWalletCancel"
    confirmName: "leaveWalletConfirm"
}
