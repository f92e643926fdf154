import QtQuick
import QtQuick.Layouts
import Dovra

// The breakdown of the chosen type: the ring chart with the category badges, then one
// line per category with its total and share; a line's tap opens its entries.
Rectangle {
    id: card
    objectName: "overviewCategoryCard"
    required property HomeOverviewState overview

    implicitHeight: column.implicitHeight + 24
    radius: 20
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ColumnLayout {
        id: column
        x: 12
        y: 12
        width: parent.width - 24
        spacing: 0

        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: pie.hasChart ? 300 : 0
            FLPieChartv2 {
                id: pie
                objectName: "overviewPieChart"
                anchors.fill: parent
                categorySums: card.overview.categorySums
                currencySymbol: card.overview.displaySymbol
                titleColor: KivoTheme.primaryText
            }
            Repeater {
                model: pie.badges
                delegate: Rectangle {
                    required property var modelData
                    objectName: "pieBadge"
                    x: modelData.x - 20
                    y: modelData.y - 20
                    width: 40; height: 40; radius: 20
                    color: KivoTheme.primaryBackground
                    border.width: 1.5
                    border.color: Qt.rgba(0.5, 0.5, 0.5, 0.3)
                    CategoryIconWidget {
                        anchors.centerIn: parent
                        diameter: 36
                        imageSize: 24
                        symbolSize: 20
                        iconImageUrl: modelData.icon
                    }
                }
            }
        }
        Rectangle { Layout.fillWidth: true; Layout.preferredHeight: 1; color: KivoTheme.alternate }

        Repeater {
            model: card.overview.breakdownLines
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                Layout.fillWidth: true
                spacing: 0
                Rectangle {
                    visible: index > 0
                    Layout.fillWidth: true
                    Layout.preferredHeight: 1
                    color: KivoTheme.alternate
                }
                Item {
                    objectName: "breakdownLine_" + index
                    Layout.fillWidth: true
                    Layout.preferredHeight: 64
                    RowLayout {
                        anchors.fill: parent
                        anchors.topMargin: 8
                        anchors.bottomMargin: 8
                        spacing: 10
                        CategoryIconSmallWidget { iconImageUrl: modelData.icon }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                KivoText {
                                    objectName: "breakdownTitle"
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: modelData.title
                                    textStyle: KivoTheme.titleSmall
                                }
                                KivoText {
                                    objectName: "breakdownAmount"
                                    text: modelData.amountText
                                    textStyle: KivoTheme.titleSmall
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                Rectangle {
                                    id: track
                                    Layout.fillWidth: true
                                    Layout.preferredHeight: 5
                                    radius: 2.5
                                    color: KivoTheme.lightGrey
                                    Rectangle {
                                        height: parent.height
                                        radius: 2.5
                                        color: KivoTheme.primary
                                        width: track.width * modelData.fill
                                        Behavior on width { NumberAnimation { duration: 400; easing.type: Easing.OutCubic } }
                                    }
                                }
                                KivoText {
                                    objectName: "breakdownShare"
                                    Layout.preferredWidth: 40
                                    Layout.preferredHeight: 25
                                    horizontalAlignment: Text.AlignRight
                                    verticalAlignment: Text.AlignVCenter
                                    text: modelData.shareText
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                    }
                    MouseArea { anchors.fill: parent; onClicked: card.overview.tapBreakdownLine(index) }
                }
            }
        }
    }
}
