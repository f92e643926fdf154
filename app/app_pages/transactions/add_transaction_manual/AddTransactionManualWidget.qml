import QtQuick
import Dovra

// The manual add form.
TransactionFormPage {
    id: page
    objectName: "addTransactionManualPage"
    property RoutePageEntry routePage
    // The route parameter: a serialised category, empty when none was given.
    property string category

    formState: AddTransactionManualWidgetState {
        id: addState
        category: page.category
    }
    titleKey: "0wk1pkh5" // Add transaction
    subtitleKey: "wehcmfir" // Add your transaction below.
    focusItemOnOpen: true
    labelKeys: ({item: "eh2lf0kz", amount: "5ni2ljnt", date: "397ysz79", note: "uuqamx8d", // Item; Amount; Date; Note
                 // Category; Subcategory (optional); Attached image:
                 category: "v2riysme", subcategory: "7nolg8x8", picture: "vfsnn7sv"})

    FFButtonWidget {
        objectName: "saveButton"
        width: parent.width
        text: page.text("5g98v1ys") // Save
        options.height: 50
        options.borderRadius: 16
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
        action: function () { return addState.saveTask() }
    }

    Component.onCompleted: Qt.callLater(addState.start)
}
