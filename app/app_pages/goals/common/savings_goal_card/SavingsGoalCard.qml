import QtQuick
import QtQuick.Layouts
import Dovra

// One savings goal (or debt) of a list, from the figures its state worked out: title
// and edit icon, saved against target, the achieved line, the progress with its
// percentage, and the target date with the days left (one-off, debt) or the repeat
// and period chips (recurring). Gold once achieved.
GoalCard {
    id: goalCard
    // Names the card's parts: "savings" or "debt".
    property string kind: "savings"
    objectName: kind + "Card_" + card.goalId
    readonly property color accent: card.achieved ? KivoTheme.gold : KivoTheme.primary

    stripColor: accent
    titleSpacing: 5
    titleName: "savingsTitle"
    title: card.title || ""
    editName: kind + "Edit_" + card.goalId
    progress: card.barRatio || 0
    percentText: card.percentText || ""
    barName: "savingsBar"
    percentName: "savingsPercent"

    amountName: "savingsAmountLine"
    amountLine: card.amountLine || ""
    goldName: "savingsAchievedLine"
    goldLine: card.achievedLine || ""
    footer: [
        // One-off: the target date and the days left (a debt may have no target date).
        GoalCardField {
            objectName: "savingsTargetDate"
            visible: goalCard.card.recurring !== true && value !== ""
            icon: "event"
            label: CatalogueText.get("8a61nqpa", LocalizationsScope.languageCode) // Target date:
            value: goalCard.card.targetDateText || ""
            textStyle: KivoTheme.bodySmall
        },
        KivoText {
            objectName: "savingsDaysLeft"
            visible: goalCard.card.recurring !== true && text !== ""
            text: goalCard.card.daysLeftText || ""
            textStyle: KivoTheme.bodySmall
            color: KivoTheme.secondaryText
        },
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
    ]
}
