import QtQuick
import QtQuick.Layouts
import Dovra

// The transactions of one category in the app-wide period, with the breakdown by
// subcategory. Behaviour lives in CategoryTransactionWidgetState.
Item {
    id: page
    objectName: "categoryTransactionPage"
    property RoutePageEntry routePage
    property var category: []
    readonly property alias pageState: categoryPage
    readonly property string lang: LocalizationsScope.languageCode

    CategoryTransactionWidgetState {
        id: categoryPage
        category: page.category
    }
    Component.onCompleted: categoryPage.pageShown()

    CategoryTransactionsView {
        anchors.fill: parent
        pageState: categoryPage
        onChartRequested: trendSheet.open()
        onEditRequested: categoryPage.edit()
        sectionShown: categoryPage.breakdownLines.length > 0
        sectionComponent: CollapsibleSubcategories {
            title: categoryPage.breakdownHeading(page.lang)
            Rectangle {
                objectName: "subcategoryBreakdown"
                width: parent.width
                height: lines.implicitHeight
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                Column {
                    id: lines
                    width: parent.width
                    Repeater {
                        model: categoryPage.breakdownLines
                        delegate: Item {
                            required property var modelData
                            required property int index
                            objectName: "breakdownLine_" + index
                            width: lines.width
                            height: 44
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 14
                                anchors.rightMargin: 8
                                spacing: 4
                                KivoText {
                                    objectName: "breakdownTitle"
                                    Layout.fillWidth: true
                                    text: modelData.title
                                    textStyle: KivoTheme.bodyMedium
                                    elide: Text.ElideRight
                                }
                                KivoText {
                                    objectName: "breakdownSum"
                                    text: modelData.sumText + " " + CatalogueText.get("snp6s7w1", page.lang)
                                          + modelData.shareText + CatalogueText.get("hz0ff982", page.lang)  // "(" share ")"
                                    textStyle: KivoTheme.labelLarge
                                }
                                KivoIcon { name: "chevron_right"; size: 18; color: KivoTheme.secondaryText }
                            }
                            Rectangle {
                                visible: index < categoryPage.breakdownLines.length - 1
                                anchors.bottom: parent.bottom
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: 14
                                anchors.rightMargin: 14
                                height: 1
                                color: KivoTheme.alternate
                            }
                            TapHandler { onTapped: categoryPage.tapBreakdownLine(index) }
                        }
                    }
                }
            }
        }
    }
    CategoryTrendSheet { id: trendSheet; onChartCreated: (chart) => categoryPage.attachTrend(chart) }
}
