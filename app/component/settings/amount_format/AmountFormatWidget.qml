import QtQuick
import Dovra

// The amount format dialog's card: the three switches and the live preview. Behaviour
// lives in AmountFormatWidgetState.
SettingsDialogCard {
    id: view
    objectName: "amountFormatDialog"
    required property AmountFormatWidgetState viewState
    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    KivoText { text: view.text("5kknwu9a"); textStyle: KivoTheme.titleMedium } // Amount format
    SettingsSwitchRow {
        switchName: "dotSeparatorSwitch"
        icon: "more_horiz"
        title: view.text("gszfmm96") // Separator style
        hint: view.text("vgbrv6c0") // Use "." as the thousand separator (e.g: 1.000).
        checked: view.viewState.dotSeparator
        onToggled: on => view.viewState.setDotSeparator(on)
    }
    SettingsSwitchRow {
        switchName: "currencyAfterSwitch"
        icon: "attach_money"
        title: view.text("649fpeo1") // Currency placement
        hint: view.viewState.placementHint
        checked: view.viewState.currencyAfter
        onToggled: on => view.viewState.setCurrencyAfter(on)
    }
    SettingsSwitchRow {
        switchName: "shortFormSwitch"
        icon: "compress"
        title: view.text("1i1s20l3") // Compact format
        hint: view.text("9g430gh8") // Show numbers in short style (K, M, B).
        checked: view.viewState.shortForm
        onToggled: on => view.viewState.setShortForm(on)
    }
    KivoText { text: view.text("104s20fu"); textStyle: KivoTheme.labelMedium } // Preview:
    KivoText {
        objectName: "amountPreview"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: view.viewState.preview
        textStyle: KivoTheme.titleLarge
    }
}
