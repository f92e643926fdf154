import QtQuick
import Dovra

// The icon picker: the catalogue's nine groups, each a heading over a grid of five
// columns. A tap hands the icon's URL to `iconSelected`; the opener closes the sheet.
Column {
    id: picker
    objectName: "iconSelection"
    IconSelectionModel {}
    signal iconSelected(string iconUrl)
    readonly property string lang: LocalizationsScope.languageCode
    spacing: 0

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 40; height: 4; radius: 2
        color: KivoTheme.alternate
    }
    Item { width: 1; height: 16 }
    KivoText {
        width: parent.width
        text: CategoryTexts.chooseIcon(picker.lang)
        textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 600})
    }
    Item { width: 1; height: 20 }
    Repeater {
        model: CategoryIconCatalogue.groups()
        Column {
            width: picker.width
            spacing: 12
            bottomPadding: 16
            KivoText {
                leftPadding: 12
                text: CatalogueText.get(modelData.headingKey, picker.lang)
                textStyle: KivoTheme.bodyLarge
            }
            Grid {
                id: grid
                columns: 5
                rowSpacing: 12
                columnSpacing: Math.max(0, (picker.width - 5 * 50) / 4)
                Repeater {
                    model: modelData.icons
                    CategoryIconWidget {
                        objectName: "iconCell_" + modelData.id
                        iconImageUrl: modelData.url
                        TapHandler { onTapped: picker.iconSelected(modelData.url) }
                    }
                }
            }
        }
    }
}
