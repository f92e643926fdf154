import QtQuick
import Dovra

// A chat bubble under an assistant message: how much of a budget is left or exceeded,
// and the budget's period below.
Rectangle {
    id: chip
    objectName: "budgetStatusChip"
    property string budgetProgress: ""
    property var symbolOverride: null
    property real maximumWidth: 0.65 * (parent ? parent.width : 390)
    readonly property string language: LocalizationsScope.languageCode
    readonly property alias sentence: sentenceText.text
    readonly property alias period: periodText.text

    BudgetStatusChipWidget {
        id: chipState
        budgetProgress: chip.budgetProgress
        symbolOverride: chip.symbolOverride
    }

    implicitWidth: Math.min(maximumWidth, Math.max(sentenceText.implicitWidth, periodRow.implicitWidth) + 24)
    implicitHeight: column.implicitHeight + 20
    width: implicitWidth
    height: implicitHeight
    radius: 14
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1

    Column {
        id: column
        x: 12
        y: 10
        width: chip.width - 24
        spacing: 4

        KivoText {
            id: sentenceText
            objectName: "budgetStatusSentence"
            width: parent.width
            wrapMode: Text.Wrap
            textFormat: Text.RichText
            textStyle: KivoTheme.bodyMedium
            // An income goal in the budget list's neutral colour, passed or not.
            text: chipState.sentenceMarkup(chip.language, chipState.incomeGoal ? KivoTheme.primary
                                                          : chipState.over ? KivoTheme.error : KivoTheme.success)
        }
        Row {
            id: periodRow
            spacing: 4
            KivoIcon {
                anchors.verticalCenter: parent.verticalCenter
                size: 14
                color: KivoTheme.secondaryText
                name: chipState.periodIcon === BudgetStatusChipWidget.Today ? "today"
                    : chipState.periodIcon === BudgetStatusChipWidget.DateRange ? "date_range" : "event"
            }
            KivoText {
                id: periodText
                objectName: "budgetStatusPeriod"
                textStyle: KivoTheme.labelSmall
                text: periodFor(chip.language, chipState.budgetProgress)
                // The record is passed in so the text follows it, not only the language.
                function periodFor(language, record) { return chipState.periodText(language) }
            }
        }
    }
}
