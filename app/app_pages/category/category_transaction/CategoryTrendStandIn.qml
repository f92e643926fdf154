import QtQuick
import QtQuick.Layouts
import Dovra

// Stands in for the category's trend sheet until it is built: the page's title and the
// period's totals.
KivoSheet {
    id: sheet
    objectName: "trendStandIn"
    property CategoryTransactionsPageState pageState

    ColumnLayout {
        width: parent.width
        spacing: 12
        RowLayout {
            spacing: 8
            CategoryIconWidget { diameter: 36; imageSize: 22; iconImageUrl: sheet.pageState ? sheet.pageState.headerIconUrl : "" }
            KivoText { text: sheet.pageState ? sheet.pageState.headerTitle : ""; textStyle: KivoTheme.titleMedium }
        }
        Repeater {
            model: sheet.pageState ? [
                {icon: "arrow_drop_down", text: sheet.pageState.expenseText, color: "#FF5963"},
                {icon: "arrow_drop_up", text: sheet.pageState.incomeText, color: "#249689"},
                {icon: "drag_handle", text: sheet.pageState.netText, color: KivoTheme.primaryText}
            ] : []
            delegate: RowLayout {
                required property var modelData
                spacing: 4
                KivoIcon { name: modelData.icon; size: 18; color: modelData.color }
                KivoText { text: modelData.text; textStyle: KivoTheme.titleSmall; color: modelData.color }
            }
        }
    }
}
