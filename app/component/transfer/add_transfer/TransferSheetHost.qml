import QtQuick
import Dovra

// Shows the move-money sheet that TransferSheetPresenter opened, on the window's
// bottom edge. A create page opened from it ("Add new") puts it aside until that page
// closes; any other close of the popup dismisses the sheet.
KivoSheet {
    id: host
    objectName: "transferSheetHost"
    readonly property AddTransferModel sheet: TransferSheetPresenter.current
    visible: sheet !== null && !sheet.closed && !sheet.away
    onClosed: if (sheet && !sheet.closed && !sheet.away) sheet.dismiss()

    Loader {
        id: loader
        width: host.availableWidth
        active: host.sheet !== null
        sourceComponent: AddTransferWidget {
            model: host.sheet
            width: loader.width
            maxHeight: (host.parent ? host.parent.height : 844) * 0.85 - 40
        }
    }
}
