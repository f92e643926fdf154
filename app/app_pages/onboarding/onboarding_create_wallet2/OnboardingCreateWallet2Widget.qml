import QtQuick
import Dovra

// The first wallet's currency in the question frame: a read-only field the currency
// picker covers. Behaviour lives in OnboardingCreateWallet2WidgetState.
Item {
    id: page
    objectName: "onboardingCreateWallet2Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnboardingCreateWallet2WidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        backArrow: step.backArrow
        question: page.text("mk20fv0q") // Set your wallet currency
        buttonText: page.text("mfppcx0n") // Continue
        buttonAction: function () { step.submit() }

        KivoText {
            width: parent.width
            text: page.text("8jtsxdwz") // Currency
            textStyle: KivoTheme.labelMedium
        }
        Rectangle {
            objectName: "walletCurrencyField"
            width: parent.width
            height: 54
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: picker.activeFocus ? 2 : 1
            border.color: picker.activeFocus ? KivoTheme.primary : KivoTheme.alternate
            KivoText {
                objectName: "walletCurrencyText"
                anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                text: step.currencyText
                textStyle: KivoTheme.bodyMedium
            }
            CurrencyPickerv2 {
                id: picker
                anchors.fill: parent
                initialCode: step.currencyCode
            }
        }
    }
}
