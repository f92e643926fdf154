import QtQuick
import Dovra

// The row of chips that links the money list pages: the current page's chip is
// highlighted and does nothing, the others open their page in its place.
ListView {
    id: links
    // The route of the page that shows the row.
    required property string currentRoute
    // The catalogue key of each chip's text, by route (each page has its own keys).
    required property var labelKeys
    readonly property string language: LocalizationsScope.languageCode

    implicitHeight: 36
    orientation: ListView.Horizontal
    spacing: 8
    clip: true
    model: ["Budget", "Savings", "Debt", "LoanList", "Challenge"]
    // The current page's chip is in view, also the last one's.
    Component.onCompleted: positionViewAtIndex(model.indexOf(currentRoute), ListView.Contain)

    MoneyPageLinksState { id: opener }

    delegate: Rectangle {
        id: chip
        required property string modelData
        readonly property bool current: modelData === links.currentRoute
        objectName: "moneyPageLink_" + modelData
        width: linkText.implicitWidth + 24
        height: 34
        radius: 17
        color: current ? KivoTheme.primary : KivoTheme.secondaryBackground
        border.color: current ? KivoTheme.primary : KivoTheme.alternate
        KivoText {
            id: linkText
            anchors.centerIn: parent
            text: CatalogueText.get(links.labelKeys[chip.modelData], links.language)
            textStyle: KivoTheme.labelMedium
            color: chip.current ? "white" : KivoTheme.primaryText
        }
        TapHandler {
            enabled: !chip.current
            onTapped: opener.open(chip.modelData)
        }
    }
}
