import QtQuick
import Dovra

// Stands in for a page its feature has not built yet: a back control (unless the
// page is a tab's root), the route's title and a "coming soon" line.
Item {
    id: page
    objectName: "routePlaceholder"
    property string routeName
    // The parameters as the route decoded them, for the page that will take them.
    property var parameters: []
    property bool showBack: true

    KivoBackButton {
        id: back
        visible: page.showBack
        x: 16
        y: 24
    }

    Column {
        anchors { left: parent.left; right: parent.right; top: back.bottom; margins: 24; topMargin: 24 }
        spacing: 12

        KivoText {
            objectName: "routePlaceholderTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            visible: text !== ""
            text: RoutePlaceholderTexts.title(page.routeName, LocalizationsScope.languageCode)
            textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {fontWeight: 600})
        }
        KivoText {
            objectName: "routePlaceholderMessage"
            width: parent.width
            wrapMode: Text.WordWrap
            text: RoutePlaceholderTexts.comingSoon(LocalizationsScope.languageCode)
            textStyle: KivoTheme.bodyLarge
            color: KivoTheme.secondaryText
        }
    }
}
