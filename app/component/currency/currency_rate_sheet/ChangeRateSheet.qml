import QtQuick
import Dovra

// The rate sheet of a foreign-currency entry: an own rate, or the amount the bank
// charged, each updating the other, and the way back to the market rate. showChangeRateSheet()
// opens it; Save hands {rate (null for the market rate), useMarket} to the callback.
KivoSheet {
    id: sheet
    objectName: "changeRateSheet"
    readonly property alias rateState: rate
    property var callback: null
    signal saved(var result)

    // input: amount, from, to, marketRate and rateInForce (null when absent).
    function showChangeRateSheet(input, onSaved) {
        callback = onSaved || null
        rate.openWith(input)
        rateField.text = rate.rateText
        chargedField.text = rate.chargedText
        open()
    }

    dismissible: true
    topPadding: 10

    ChangeRateSheetState {
        id: rate
        // Text the state writes into the other field; the field being typed in keeps its own.
        onFieldsChanged: {
            if (!rateField.activeFocus && rateField.text !== rate.rateText) rateField.text = rate.rateText
            if (!chargedField.activeFocus && chargedField.text !== rate.chargedText) chargedField.text = rate.chargedText
        }
    }

    Column {
        width: parent.width
        spacing: 10

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            objectName: "rateSheetTitle"
            width: parent.width
            topPadding: 6
            text: rate.texts.title
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            objectName: "rateSheetExplanation"
            width: parent.width
            wrapMode: Text.Wrap
            text: rate.texts.explanation
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        KivoText {
            objectName: "rateCaption"
            topPadding: 6
            text: rate.texts.rateCaption
            textStyle: KivoTheme.labelMedium
        }
        RateSheetField {
            id: rateField
            objectName: "rateField"
            width: parent.width
            suffix: rate.texts.rateSuffix
            onEdited: function (text) { rate._onRateChanged(text) }
        }
        KivoText {
            objectName: "marketRateLine"
            visible: text.length > 0
            text: rate.texts.marketLine
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        KivoText {
            objectName: "chargedCaption"
            topPadding: 6
            text: rate.texts.chargedCaption
            textStyle: KivoTheme.labelMedium
        }
        RateSheetField {
            id: chargedField
            objectName: "chargedField"
            width: parent.width
            suffix: rate.texts.chargedSuffix
            onEdited: function (text) { rate._onChargedChanged(text) }
        }
        KivoText {
            objectName: "useMarketRate"
            visible: rate.showUseMarket
            text: rate.texts.useMarket
            font.underline: true
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.primary, fontWeight: 600})
            MouseArea {
                anchors.fill: parent
                anchors.margins: -6
                onClicked: {
                    rate._useMarketRate()
                    rateField.text = rate.rateText
                    chargedField.text = rate.chargedText
                }
            }
        }
        Row {
            width: parent.width
            topPadding: 6
            spacing: 12
            FFButtonWidget {
                objectName: "rateCancelButton"
                width: (parent.width - 12) / 2
                text: rate.texts.cancel
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyLarge
                options.height: 48
                options.borderRadius: 14
                action: function () { sheet.close() }
            }
            FFButtonWidget {
                objectName: "rateSaveButton"
                width: (parent.width - 12) / 2
                text: rate.texts.save
                options.height: 48
                options.borderRadius: 14
                action: rate.canSave ? function () {
                    const result = rate.saveResult()
                    if (sheet.callback) sheet.callback(result)
                    sheet.saved(result)
                    sheet.close()
                } : null
            }
        }
    }
}
