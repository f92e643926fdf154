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
    Component.onCompleted: sheet.open()
}
