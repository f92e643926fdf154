import QtQuick
import Dovra

// Shows "Dovra's Memory" that CategorisationRuleSheetPresenter opened, on the window's
// bottom edge, at most 75% of its height; any close of the popup ends it.
KivoSheet {
    id: host
    objectName: "categorisationRuleSheetHost"
    readonly property CategorisationRuleSheetState sheet: CategorisationRuleSheetPresenter.current
    readonly property real windowHeight: parent ? parent.height : 844
    radius: 24
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    height: Math.min(implicitHeight, windowHeight * 0.75)
    visible: sheet !== null && !sheet.closed
    onClosed: if (sheet && !sheet.closed) sheet.dismiss()

    Loader {
        id: loader
        width: host.availableWidth
        active: host.sheet !== null
        sourceComponent: CategorisationRuleWidget {
            sheetState: host.sheet
            width: loader.width
            maxHeight: host.windowHeight * 0.75
            height: implicitHeight
        }
    }
}
