import QtQuick
import QtQuick.Layouts
import Dovra

// The net change of the period over its expense and income tiles; a tap opens the
// spending details.
Rectangle {
    id: card
    objectName: "overviewTotalsCard"
    required property HomeOverviewState overview
    signal tapped()

    implicitHeight: 165
    radius: 20
    border.width: 1
    border.color: KivoTheme.alternate
    gradient: Gradient {
        GradientStop { position: 0; color: KivoTheme.primary50 }
        GradientStop { position: 1; color: KivoTheme.secondaryBackground }
    }

    MouseArea { anchors.fill: parent; onClicked: card.tapped() }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 10
        RowLayout {
            Layout.fillWidth: true
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                KivoText {
                    text: CatalogueText.get("zyegmoxb", LocalizationsScope.languageCode) // Net change
                    textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.secondaryText})
                }
                KivoText {
                    objectName: "overviewNetChange"
                    Layout.fillWidth: true
                    elide: Text.ElideRight
                    text: card.overview.netChangeText
                    textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 700})
                }
            }
            KivoIcon { Layout.alignment: Qt.AlignTop; name: "info_outline"; size: 22; color: KivoTheme.secondaryText }
        }
        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: 12
            Repeater {
                model: [
                    {name: "overviewExpense", key: "bqq2nakw", icon: "arrow_drop_down", color: "#FF5963", text: card.overview.expenseText}, // Expense
                    {name: "overviewIncome", key: "9noeoc2i", icon: "arrow_drop_up", color: "#249689", text: card.overview.incomeText} // Income
                ]
                delegate: Rectangle {
                    required property var modelData
                    objectName: modelData.name + "Tile"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    radius: 14
                    // The palette's translucent card shade: white in light, dark grey-blue in dark.
                    color: KivoTheme.accent4
                    ColumnLayout {
                        anchors.fill: parent
                        anchors.margins: 10
                        spacing: 0
                        RowLayout {
                            spacing: 0
                            KivoText {
                                text: CatalogueText.get(modelData.key, LocalizationsScope.languageCode)
                                textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: modelData.color})
                            }
                            KivoIcon { name: modelData.icon; size: 22; color: modelData.color }
                        }
                        KivoText {
                            objectName: modelData.name
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            text: modelData.text
                            textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {color: modelData.color, fontWeight: 600})
                        }
                    }
                }
            }
        }
    }
}
