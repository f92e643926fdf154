import QtQuick
import QtQuick.Layouts
import Dovra

// One budget or income goal of the list: title and edit icon, wallet, categories, the
// status sentence, the progress bar with its percentage, and the period.
SelectableCard {
    id: cardItem
    objectName: "budgetCard_" + card.budgetId
    property var card: ({})
    property color statusColor: KivoTheme.primary
    property string language: "en"
    readonly property alias sentence: sentenceText.text
    signal editRequested()

    stripColor: statusColor
    selected: card.selected === true
    contentHeight: content.implicitHeight

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            KivoText {
                Layout.fillWidth: true
                text: card.title || ""
                textStyle: KivoTheme.titleMedium
                elide: Text.ElideRight
            }
            KivoIconButton {
                objectName: "budgetEdit_" + card.budgetId
                iconName: "edit"
                iconSize: 20
                buttonSize: 32
                action: function () { cardItem.editRequested() }
            }
        }
        Row {
            visible: (card.walletLine || "") !== ""
            spacing: 4
            KivoIcon { name: "account_balance_wallet"; size: 16; color: KivoTheme.secondaryText }
            KivoText { text: card.walletLine || ""; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
        }
        ListView {
            Layout.fillWidth: true
            Layout.preferredHeight: 30
            visible: count > 0
            orientation: ListView.Horizontal
            spacing: 6
            clip: true
            interactive: contentWidth > width
            model: card.categories || []
            delegate: Rectangle {
                required property var modelData
                width: chipRow.implicitWidth + 16
                height: 28
                radius: 14
                color: KivoTheme.primaryBackground
                border.color: KivoTheme.alternate
                Row {
                    id: chipRow
                    anchors.centerIn: parent
                    spacing: 4
                    // An empty icon URL shows a question mark; an absent one the default icon.
                    KivoIcon {
                        visible: modelData.iconUrl === ""
                        name: "help_outline"
                        size: 14
                        color: KivoTheme.secondaryText
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    CategoryIconSmallWidget {
                        visible: modelData.iconUrl !== ""
                        iconImageUrl: modelData.iconUrl || ""
                        diameter: 20
                        imageSize: 14
                        symbolSize: 14
                        anchors.verticalCenter: parent.verticalCenter
                    }
                    KivoText { text: modelData.title; textStyle: KivoTheme.labelSmall }
                }
            }
        }
        KivoText {
            id: sentenceText
            objectName: "budgetSentence"
            Layout.fillWidth: true
            visible: card.hasSentence === true
            wrapMode: Text.Wrap
            textFormat: Text.StyledText
            textStyle: KivoTheme.bodyMedium
            // The pieces come escaped for styled text.
            text: visible ? card.sentenceBefore + "<font color=\"" + cardItem.statusColor + "\"><b>"
                            + card.difference + "</b></font>" + card.sentenceAfter
                          : ""
        }
        ProgressWithPercent {
            Layout.fillWidth: true
            ratio: card.ratio || 0
            percentText: card.percentText || ""
            color: cardItem.statusColor
            barName: "budgetBar"
            percentName: "budgetPercent"
        }
        Row {
            spacing: 4
            KivoIcon { name: "event"; size: 16; color: KivoTheme.secondaryText }
            KivoText { text: card.startText || ""; textStyle: KivoTheme.bodySmall; color: KivoTheme.secondaryText }
            Item { width: 8; height: 1; visible: card.showsEnd === true }
            KivoIcon { visible: card.showsEnd === true; name: "event"; size: 16; color: KivoTheme.secondaryText }
            KivoText {
                visible: card.showsEnd === true
                text: card.endText || ""
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.secondaryText
            }
        }
    }
}
