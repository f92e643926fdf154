import QtQuick
import Dovra

// The first wallet's name in the question frame. Behaviour lives in
// OnboardingCreateWallet1WidgetState.
Item {
    id: page
    objectName: "onboardingCreateWallet1Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    OnboardingCreateWallet1WidgetState {
        id: step
        parameters: page.parameters
    }

    OnboardingQuestionFrame {
        anchors.fill: parent
        step: step.step
        backArrow: step.backArrow
        title: page.text("wf44cji4") // Now let's set up your wallet!
        question: page.text("j287k021") // Give a name for your wallet, like "Daily Expense"
        buttonText: page.text("h5529zti") // Continue
        buttonAction: function () { step.submit() }

        KivoText {
            width: parent.width
            text: page.text("fhb4k3yy") // Wallet name
            textStyle: KivoTheme.labelMedium
        }
        OnboardingTextArea {
            objectName: "walletNameField"
            width: parent.width
            singleLine: true
            hint: page.text("n2fqpyv9") // Daily Expense
            error: step.answer.error
            text: step.answer.text
            onEdited: (value) => step.answer.text = value
            onSubmitted: step.submit()
        }
    }
}
