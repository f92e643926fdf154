import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The chat-input preferences page: the back button and five cards, each with its icon,
// title, explanation and switch. Tab reaches the switches, Space toggles one; a tap
// outside the switches takes the keyboard focus away. All behaviour lives in
// AddingPreferenceWidgetState.
Item {
    id: page
    objectName: "addingPreferencePage"
    property RoutePageEntry routePage
    readonly property alias pageState: preferences

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    AddingPreferenceWidgetState { id: preferences }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 20
            y: 20
            width: Math.min(page.width - 40, 600)
            spacing: 12

            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                iconSize: 24
                buttonSize: 40
                borderRadius: 20
                fillColor: KivoTheme.secondaryBackground
                action: function () { preferences.back() }
            }

            Repeater {
                model: [
                    {name: "switchItemizeImage", icon: "image", title: page.text("f5zma1xt"), hint: page.text("qbqoifnu")}, // Itemize from image
                    {name: "switchShowBudget", icon: "pie_chart", title: page.text("la7257do"), hint: page.text("xx91zvcl")}, // Show budget balance
                    {name: "switchDovraResponse", icon: "chat_bubble", title: page.text("sytexrld"), hint: page.text("vrp646wc")}, // Dovra response
                    {name: "switchShowStreak", icon: "whatshot", title: page.text("42xar0d4"), hint: page.text("b2clv1b2")}, // Show daily streak
                    {name: "switchSimpleMode", icon: "add_circle_outline", title: page.text("stmd0001"), hint: page.text("stmd0002")} // Simple transaction mode
                ]
                delegate: Item {
                    id: cardSlot
                    required property var modelData
                    required property int index
                    width: column.width
                    height: switchRow.implicitHeight + 32
                    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
                    Rectangle {
                        id: card
                        anchors.fill: parent
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: switchRow.switchFocused ? 2 : 1
                        border.color: switchRow.switchFocused ? KivoTheme.primary300 : KivoTheme.alternate
                        SettingsSwitchRow {
                            id: switchRow
                            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                            switchName: cardSlot.modelData.name
                            icon: cardSlot.modelData.icon
                            title: cardSlot.modelData.title
                            hint: cardSlot.modelData.hint
                            checked: preferences.switches[cardSlot.index]
                            onToggled: on => preferences.setSwitch(cardSlot.index, on)
                        }
                    }
                }
            }
        }
    }
}
