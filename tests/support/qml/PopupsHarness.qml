import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The app's sheets and dialogs in one window, reachable by name through `popups`, with
// the presenter's dialog and photo-source sheet above them.
ApplicationWindow {
    id: window
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground

    readonly property var popups: ({
        subcategorySheet: subcategorySheet, categorySheet: categorySheet, currencySheet: currencySheet,
        rateSheet: rateSheet, datePicker: datePicker, periodSheet: periodSheet,
        spendingDetails: spendingDetails, imageViewer: imageViewer, fixedPopup: fixedPopup, choiceSheet: choiceSheet,
        emptyChoiceSheet: emptyChoiceSheet
    })
    property var finishedDay: []

    KivoText { anchors.centerIn: parent; text: "Page below"; textStyle: KivoTheme.headlineSmall }

    SubcategorySelectionWidget { id: subcategorySheet }
    CategorySelectionWidget { id: categorySheet }
    CurrencySelectionWidget { id: currencySheet }
    ChangeRateSheet { id: rateSheet }
    KivoChoiceSheet { id: choiceSheet; choices: ["EUR", "JPY", "USD"] }
    KivoChoiceSheet {
        id: emptyChoiceSheet
        emptyText: CatalogueText.get("y46ua9ac", LocalizationsScope.languageCode)  // "There is no subcategory in this category yet."
    }
    KivoDatePicker {
        id: datePicker
        onFinished: function (year, month, day) { window.finishedDay = [year, month, day] }
    }
    HomePageStateSelectionWidget { id: periodSheet }
    SpendingDetailsDialog { id: spendingDetails }
    ImageViewerDialog { id: imageViewer; imageUrl: "qrc:/qt/qml/Dovra/assets/images/error_image.png" }
    KivoPopup {
        id: fixedPopup
        dismissible: false
        anchors.centerIn: parent
        width: 200
        height: 120
        contentItem: KivoText { text: "Stays until it closes itself" }
    }

    PresenterHost {}
}
