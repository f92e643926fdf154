import QtQuick
import QtQuick.Layouts
import Dovra

// The theme dialog's card: the title and the three rows, the stored one highlighted.
// Up and Down move the keyboard's row, Enter picks it. Behaviour lives in
// DarkModeSelectionWidgetState.
SettingsDialogCard {
    id: view
    objectName: "themeSelectionDialog"
    required property DarkModeSelectionWidgetState viewState
    property int keyRow: view.viewState.colorTheme
    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }
    maxWidth: 250
    spacing: 8
    Keys.onUpPressed: keyRow = Math.max(1, keyRow - 1)
    Keys.onDownPressed: keyRow = Math.min(3, keyRow + 1)
    Keys.onReturnPressed: view.viewState.choose(keyRow)
    Keys.onEnterPressed: view.viewState.choose(keyRow)

    KivoText { text: view.text("8adm2cww"); textStyle: KivoTheme.titleMedium } // Select theme
    Repeater {
        model: [
            {number: 1, icon: "join_right", label: view.text("3c8hsfm5"), name: "themeSystem"}, // System mode
            {number: 2, icon: "light_mode", label: view.text("uo7hm27y"), name: "themeLight"}, // Light mode
            {number: 3, icon: "dark_mode", label: view.text("mdcp2alf"), name: "themeDark"} // Dark mode
        ]
        delegate: Rectangle {
            required property var modelData
            readonly property bool chosen: modelData.number === view.viewState.colorTheme
            objectName: modelData.name
            width: parent.width
            height: 44
            radius: 12
            color: chosen ? KivoTheme.primary100 : "transparent"
            border.width: 1
            border.color: chosen ? KivoTheme.primary300
                                 : (modelData.number === view.keyRow && view.activeFocus ? KivoTheme.alternate : "transparent")
            RowLayout {
                anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
                spacing: 8
                KivoIcon { name: modelData.icon; size: 24; color: KivoTheme.primaryText }
                KivoText {
                    Layout.fillWidth: true
                    text: modelData.label
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primaryText})
                }
            }
            TapHandler { onTapped: view.viewState.choose(modelData.number) }
        }
    }
}
