import QtQuick
import QtQuick.Controls.Basic
import Dovra

// A phone-sized window with the category copy and memory sheets' hosts over the
// presenter's dialogs and toasts, as the app window has them.
ApplicationWindow {
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    PresenterHost {}
    CopyCategoriesSheetHost {}
    ConsentDialogHost {}
    CategorisationRuleSheetHost {}
}
