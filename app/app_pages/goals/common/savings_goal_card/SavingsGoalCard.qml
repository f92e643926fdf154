import QtQuick
import QtQuick.Layouts
import Dovra

// One savings goal (or debt) of a list, from the figures its state worked out: title
// and edit icon, saved against target, the achieved line, the progress with its
// percentage, and the target date with the days left (one-off, debt) or the repeat
// and period chips (recurring). Gold once achieved.
SelectableCard {
    id: goalCard
    // Names the card's parts: "savings" or "debt".
    property string kind: "savings"
    objectName: kind + "Card_" + card.goalId
    property var card: ({})
    readonly property color accent: card.achieved ? KivoTheme.gold : KivoTheme.primary
    signal editRequested()

    stripColor: accent
    selected: card.selected === true
    contentHeight: content.implicitHeight

    ColumnLayout {
        id: content
        width: parent.width
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            KivoText {
                objectName: "savingsTitle"
                Layout.fillWidth: true
                text: goalCard.card.title || ""
                textStyle: KivoTheme.titleMedium
                elide: Text.ElideRight
            }
            KivoIconButton {
                objectName: goalCard.kind + "Edit_" + goalCard.card.goalId
                iconName: "edit"
                iconSize: 20
                buttonSize: 32
                action: function () { goalCard.editRequested() }
            }
        }
        KivoText {
            objectName: "savingsAmountLine"
            Layout.fillWidth: true
            text: goalCard.card.amountLine || ""
            textStyle: KivoTheme.bodyMedium
            wrapMode: Text.Wrap
        }
        KivoText {
            objectName: "savingsAchievedLine"
            Layout.fillWidth: true
            visible: text !== ""
            text: goalCard.card.achievedLine || ""
            textStyle: KivoTheme.bodyMedium
            color: KivoTheme.gold
            wrapMode: Text.Wrap
        }
        ProgressWithPercent {
            Layout.fillWidth: true
            ratio: goalCard.card.barRatio || 0
            percentText: goalCard.card.percentText || ""
            color: goalCard.accent
            barName: "savingsBar"
            percentName: "savingsPercent"
        }
        // One-off: the target date and the days left (a debt may have no target date).
        Row {
            objectName: "savingsTargetDate"
            visible: goalCard.card.recurring !== true && (goalCard.card.targetDateText || "") !== ""
            spacing: 4
            KivoIcon { name: "event"; size: 16; color: KivoTheme.secondaryText }
            KivoText {
                text: CatalogueText.get("8a61nqpa", LocalizationsScope.languageCode) // Target date:
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.secondaryText
            }
            KivoText { text: goalCard.card.targetDateText || ""; textStyle: KivoTheme.bodySmall }
        }
        KivoText {
            objectName: "savingsDaysLeft"
            visible: goalCard.card.recurring !== true && text !== ""
            text: goalCard.card.daysLeftText || ""
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.secondaryText
        }
        // Recurring: how often, and the period that holds today.
        Row {
            visible: goalCard.card.recurring === true
            spacing: 8
            Repeater {
                model: [{icon: "repeat", text: goalCard.card.repeatText || ""},
                        {icon: "event", text: goalCard.card.periodText || ""}]
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    width: chipRow.implicitWidth + 16
                    height: 28
                    radius: 14
                    color: KivoTheme.primaryBackground
                    border.color: KivoTheme.alternate
                    visible: modelData.icon === "repeat" || modelData.text !== ""
                    Row {
                        id: chipRow
                        anchors.centerIn: parent
                        spacing: 4
                        KivoIcon { name: chip.modelData.icon; size: 14; color: KivoTheme.secondaryText }
                        KivoText { text: chip.modelData.text; textStyle: KivoTheme.labelSmall }
                    }
                }
            }
        }
    }
}
