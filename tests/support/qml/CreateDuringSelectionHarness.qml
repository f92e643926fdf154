import QtQuick
import Dovra

// The sheet that creates a category during selection, open over an empty page.
Rectangle {
    width: 390
    height: 844
    color: KivoTheme.primaryBackground
    CreateCategoryDuringSelectionWidget {
        id: sheet
        type: "Income"
    }
    // A popup opens into its window's overlay: wait until the harness sits in the window.
    Timer {
        interval: 1
        running: true
        onTriggered: sheet.open()
    }
}
