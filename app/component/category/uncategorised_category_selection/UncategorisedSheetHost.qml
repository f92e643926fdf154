import QtQuick
import Dovra

// Shows the Uncategorised sheet that UncategorisedSheetPresenter opened, centred over
// the window; a tap outside keeps the entry Uncategorised.
KivoPopup {
    id: host
    objectName: "uncategorisedSheetHost"
    readonly property UncategorisedCategorySelectionWidgetState sheet: UncategorisedSheetPresenter.current
    anchors.centerIn: parent
    padding: 0
    background: Item {}
    visible: sheet !== null && !sheet.closed
    onClosed: if (sheet && !sheet.closed) sheet.keepUncategorised()

    contentItem: Item {
        implicitWidth: loader.item ? loader.item.width : 0
        implicitHeight: loader.item ? loader.item.height : 0
        Loader {
            id: loader
            active: host.sheet !== null
            sourceComponent: UncategorisedCategorySelectionWidget {
                sheetState: host.sheet
                availableWidth: (host.parent ? host.parent.width : 390) - 32
                maxHeight: AppSheet.maxHeight(host.parent ? host.parent.height : 844, 0, 600)
            }
        }
        TapHandler { onTapped: host.forceActiveFocus() }
    }
}
