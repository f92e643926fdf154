import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The personalisation page: the back button and seven rows, each opening its setting's
// dialog. Tab reaches the rows, Space or Enter opens one; a tap outside the rows takes
// the keyboard focus away. All behaviour lives in PersonalizationWidgetState.
Item {
    id: page
    objectName: "personalizationPage"
    property RoutePageEntry routePage
    readonly property alias pageState: personalization

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    PersonalizationWidgetState { id: personalization }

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
                action: function () { personalization.back() }
            }

            Repeater {
                model: [
                    {name: "rowPersonality", icon: "sentiment_satisfied", label: page.text("j7ndvbx4"), row: PersonalizationWidgetState.Personality}, // Dovra personality
                    {name: "rowReplyLanguage", icon: "chat_bubble_outline", label: page.text("tpfa6z1p"), row: PersonalizationWidgetState.ReplyLanguage}, // Dovra reply language
                    {name: "rowFinancialGoal", icon: "flag", label: page.text("omsbdhmz"), row: PersonalizationWidgetState.FinancialGoal}, // Financial goals
                    {name: "rowTheme", icon: "palette", label: page.text("j38jn97d"), row: PersonalizationWidgetState.Theme}, // Color theme
                    {name: "rowAmountFormat", icon: "text_fields", label: page.text("npxru20b"), row: PersonalizationWidgetState.AmountFormat}, // Amount format
                    {name: "rowMonthStart", icon: "calendar_month", label: page.text("e8oiecz5"), row: PersonalizationWidgetState.MonthStart}, // Set month start
                    {name: "rowReminder", icon: "notifications_none", label: page.text("bo6wm1oo"), row: PersonalizationWidgetState.Reminder} // Notification reminder
                ]
                delegate: Item {
                    id: row
                    required property var modelData
                    objectName: modelData.name
                    width: column.width
                    height: 60
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Button
                    Accessible.name: modelData.label
                    function open() { personalization.openRow(row.modelData.row) }

                    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
                    Rectangle {
                        id: card
                        anchors.fill: parent
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: row.activeFocus ? 2 : 1
                        border.color: row.activeFocus ? KivoTheme.primary300 : KivoTheme.alternate
                        RowLayout {
                            anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
                            spacing: 12
                            KivoIcon { name: row.modelData.icon; size: 24; color: KivoTheme.primary }
                            KivoText {
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: row.modelData.label
                                textStyle: KivoTheme.bodyLarge
                            }
                            KivoIcon { name: "chevron_right"; size: 20; color: KivoTheme.secondaryText }
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        cursorShape: Qt.PointingHandCursor
                        onClicked: row.open()
                    }
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            row.open()
                            event.accepted = true
                        }
                    }
                }
            }
        }
    }
}
