import QtQuick
import Dovra

// The page that adds a recurring transaction.
Item {
    id: page
    objectName: "addRecurringPage"
    property RoutePageEntry routePage
    property string timeZone
    readonly property alias pageState: addState

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    AddRecurringTransactionWidgetState {
        id: addState
        timeZone: page.timeZone
    }

    RecurringFormPage {
        anchors.fill: parent
        form: addState
        titleText: page.text("60odtfwk") // Add recurring transaction
        keys: ({expense: "0j56po6o", income: "aoff2r7r", item: "0ls2yza4", amount: "89av450v", date: "yqx1qr3p",
                interval: "1cinmgzd", day: "724fd8z4", week: "jcjsbpqc", month: "b4g11u6r", year: "vd3wzp8t"})

        FFButtonWidget {
            objectName: "saveButton"
            width: parent.width
            text: page.text("5g98v1ys") // Save
            options.height: 48
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return addState.saveTask() }
        }
    }
}
