import QtQuick
import Dovra

// Asks before a member leaves the wallet for good. `cancelled` or `removed` tells the
// opener, which closes the dialog.
CategoryConfirmCard {
    id: dialog
    objectName: "confirmRemoveMember"
    property alias member: removeState.member
    readonly property alias dialogState: removeState
    readonly property string lang: LocalizationsScope.languageCode
    signal removed()

    ConfirmRemoveMemberWidgetState {
        id: removeState
        onRemoved: dialog.removed()
    }
    heading: CatalogueText.get("zqc1hjy6", lang)  // "Are you sure?"
    // "This user will not have access to the wallet anymore after removed from the wallet."
    message: CatalogueText.get("fqolqqvp", lang)
    cancelText: CatalogueText.get("mh53wujt", lang)  // "Cancel"
    confirmText: CatalogueText.get("t817nqq5", lang)  // "Confirm"
    confirmAction: function () { return removeState.confirm() }
    cancelName: "removeMemberCancel"
    confirmName: "removeMemberConfirm"
}
