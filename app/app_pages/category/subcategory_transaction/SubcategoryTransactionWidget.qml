import QtQuick
import Dovra

// The transactions of one subcategory (or of one name across wallets) in the app-wide
// period. Behaviour lives in SubcategoryTransactionWidgetState.
Item {
    id: page
    objectName: "subcategoryTransactionPage"
    property RoutePageEntry routePage
    property string subcategory: ""
    readonly property alias pageState: subcategoryPage

    SubcategoryTransactionWidgetState {
        id: subcategoryPage
        subcategory: page.subcategory
    }
    Component.onCompleted: subcategoryPage.pageShown()

    CategoryTransactionsView {
        anchors.fill: parent
        pageState: subcategoryPage
        showSubcategoryChips: false
        onChartRequested: trendSheet.open()
    }
    CategoryTrendSheet { id: trendSheet; onChartCreated: (chart) => subcategoryPage.attachTrend(chart) }
}
