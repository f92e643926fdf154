import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The category and subcategory pickers in a phone-sized window, with the presenter's
// toasts and dialogs above them.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground

    KivoText { anchors.centerIn: parent; text: "Form below"; textStyle: KivoTheme.headlineSmall }
    CategorySelectionWidget { objectName: "normalPicker"; categoryType: "Expense" }
    CategorySelectionWidget { objectName: "budgetPicker"; categoryType: "Expense" }
    SubcategorySelectionWidget { objectName: "subPicker" }
    PresenterHost {}
}
