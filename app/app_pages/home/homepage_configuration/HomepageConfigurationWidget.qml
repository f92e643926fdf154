import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The home display switches: a back button and four cards, each with its icon, title,
// explanation and switch. All behaviour lives in HomepageConfigurationWidgetState.
Item {
    id: page
    objectName: "homepageConfigurationPage"
    property RoutePageEntry routePage
    readonly property alias pageState: switches

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    HomepageConfigurationWidgetState { id: switches }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 32
        flickableDirection: Flickable.VerticalFlick

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: parent.width - 32
            spacing: 12

            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                iconSize: 24
                buttonSize: 40
                borderRadius: 20
                fillColor: KivoTheme.secondaryBackground
                action: function () { switches.back() }
            }

            Repeater {
                model: [
                    {name: "switchLineChart", icon: "show_chart", title: page.text("19wehwzg"), // Show line chart
                     subtitle: page.text("dl5l5v4u"), on: switches.showLineChart}, // Display line chart on home page
                    {name: "switchTotalBalance", icon: "account_balance_wallet", title: page.text("homepage_configuration.show_total_balance"), // Show total balance
                     subtitle: page.text("homepage_configuration.show_total_balance_description"), on: switches.showTotalBalance}, // Display total balance across all wallets on home page
                    {name: "switchSavings", icon: "savings", title: page.text("homepage_configuration.show_savings"), // Show savings
                     subtitle: page.text("homepage_configuration.show_savings_description"), on: switches.showSavings}, // Display total savings on home page
                    {name: "switchBudgets", icon: "pie_chart", title: switches.budgetsTitle,
                     subtitle: switches.budgetsSubtitle, on: switches.showBudgets}
                ]
                delegate: Item {
                    id: cardSlot
                    required property var modelData
                    required property int index
                    Layout.fillWidth: true
                    Layout.preferredHeight: card.implicitHeight
                    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
                    Rectangle {
                        id: card
                        width: parent.width
                        implicitHeight: cardRow.implicitHeight + 32
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        RowLayout {
                            id: cardRow
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                            spacing: 12
                            Rectangle {
                                Layout.preferredWidth: 40
                                Layout.preferredHeight: 40
                                radius: 12
                                color: KivoTheme.primary50
                                KivoIcon { anchors.centerIn: parent; name: cardSlot.modelData.icon; size: 22; color: KivoTheme.primary }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                KivoText {
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: cardSlot.modelData.title
                                    textStyle: KivoTheme.titleSmall
                                }
                                KivoText {
                                    Layout.fillWidth: true
                                    wrapMode: Text.Wrap
                                    text: cardSlot.modelData.subtitle
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                            KivoSwitch {
                                objectName: cardSlot.modelData.name
                                checked: cardSlot.modelData.on
                                onToggled: {
                                    if (cardSlot.index === 0) switches.setLineChart(checked)
                                    else if (cardSlot.index === 1) switches.setTotalBalance(checked)
                                    else if (cardSlot.index === 2) switches.setSavings(checked)
                                    else switches.setBudgets(checked)
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
