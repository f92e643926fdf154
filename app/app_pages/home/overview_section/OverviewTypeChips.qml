import QtQuick
import QtQuick.Layouts
import Dovra

// The two chips that choose whether the breakdown and the trend follow expenses or
// income.
RowLayout {
    id: chips
    required property HomeOverviewState overview
    spacing: 12

    Item { Layout.fillWidth: true }
    Repeater {
        model: [
            {name: "chipExpense", key: "tqjpzjkp", type: CategoryTypeChoices.Expense}, // Expense
            {name: "chipIncome", key: "rl16l89u", type: CategoryTypeChoices.Income} // Income
        ]
        delegate: Rectangle {
            required property var modelData
            readonly property bool chosen: chips.overview.selectedCategoryType === modelData.type
            objectName: modelData.name
            Layout.preferredHeight: 36
            Layout.preferredWidth: label.implicitWidth + 36
            radius: 18
            color: chosen ? KivoTheme.primary : KivoTheme.secondaryBackground
            border.width: 1
            border.color: chosen ? KivoTheme.primary : KivoTheme.alternate
            KivoText {
                id: label
                anchors.centerIn: parent
                text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: chosen ? "white" : KivoTheme.primaryText})
            }
            MouseArea { anchors.fill: parent; onClicked: chips.overview.selectCategoryType(modelData.type) }
        }
    }
    Item { Layout.fillWidth: true }
}
