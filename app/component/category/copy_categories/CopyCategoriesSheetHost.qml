import QtQuick
import Dovra

// Shows the "Copy categories" sheet that CopyCategoriesSheetPresenter opened, on the
// window's bottom edge, at most 82% of its height; any close of the popup dismisses it.
KivoSheet {
    id: host
    objectName: "copyCategoriesSheetHost"
    readonly property CopyCategoriesSheetState sheet: CopyCategoriesSheetPresenter.current
    readonly property real windowHeight: parent ? parent.height : 844
    height: Math.min(implicitHeight, windowHeight * 0.82)
    visible: sheet !== null && !sheet.closed
    onClosed: if (sheet && !sheet.closed) sheet.dismiss()

    Loader {
        id: loader
        width: host.availableWidth
        active: host.sheet !== null
        sourceComponent: CopyCategoriesWidget {
            sheetState: host.sheet
            width: loader.width
            maxHeight: host.windowHeight * 0.82
        }
    }
}
