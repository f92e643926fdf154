import QtQuick
import QtQuick.Controls.Basic
import Dovra

// Stands in for the app's rate sheet until it is built: the rate from the entry
// currency into the wallet currency, typed by hand, or back to the market rate.
KivoSheet {
    id: sheet
    objectName: "rateSheet"
    property string fromCode
    property string toCode
    property var currentRate: null
    property var marketRate: null
    property string changeRateText
    property string rateLabel
    property string useMarketText
    property string saveText
    property string cancelText
    // rate: the typed rate (null with useMarket).
    signal chosen(var rate, bool useMarket)

    title: changeRateText
    onOpened: rateField.text = currentRate === null || currentRate === undefined ? "" : String(currentRate)

    Column {
        width: parent.width
        spacing: 12
        KivoText {
            text: sheet.rateLabel + " · 1 " + sheet.fromCode + " ="
            textStyle: KivoTheme.labelMedium
        }
        TextField {
            id: rateField
            objectName: "rateField"
            width: parent.width
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            placeholderText: sheet.toCode
            font: KivoTheme.bodyLarge.font
        }
        KivoText {
            objectName: "useMarketRate"
            visible: sheet.marketRate !== null && sheet.marketRate !== undefined
            text: sheet.useMarketText
            font.underline: true
            color: KivoTheme.primary
            TapHandler {
                onTapped: {
                    sheet.chosen(null, true)
                    sheet.close()
                }
            }
        }
        Row {
            width: parent.width
            spacing: 12
            FFButtonWidget {
                objectName: "rateCancelButton"
                width: (parent.width - 12) / 2
                text: sheet.cancelText
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                options.height: 44
                options.borderRadius: 16
                action: function () { sheet.close() }
            }
            FFButtonWidget {
                objectName: "rateSaveButton"
                width: (parent.width - 12) / 2
                text: sheet.saveText
                options.height: 44
                options.borderRadius: 16
                action: Number(rateField.text.replace(/,/g, "")) > 0 ? function () {
                    sheet.chosen(Number(rateField.text.replace(/,/g, "")), false)
                    sheet.close()
                } : null
            }
        }
    }
}
