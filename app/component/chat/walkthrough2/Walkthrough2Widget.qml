import QtQuick
import Dovra

// The chat tour's first card: type it naturally, with three example entries. The
// examples only illustrate; they do nothing when tapped.
WalkthroughCard {
    id: card
    objectName: "walkthrough2"
    Walkthrough2Model {}
    readonly property string lang: LocalizationsScope.languageCode
    icon: "auto_awesome"
    title: ChatTourTexts.typeTitle(lang)
    text: ChatTourTexts.typeText(lang)

    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: [ChatTourTexts.exampleCoffee(card.lang), ChatTourTexts.exampleShopping(card.lang),
                    ChatTourTexts.exampleSalary(card.lang)]
            delegate: Rectangle {
                objectName: "walkthroughExample"
                width: exampleRow.implicitWidth + 20
                height: 28
                radius: 14
                color: Qt.rgba(KivoTheme.primary.r, KivoTheme.primary.g, KivoTheme.primary.b, 0.1)
                Row {
                    id: exampleRow
                    anchors.centerIn: parent
                    spacing: 6
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: 6; height: 6; radius: 3
                        color: KivoTheme.primary
                    }
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData
                        textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {fontWeight: 500, color: KivoTheme.primaryText})
                    }
                }
            }
        }
    }
}
