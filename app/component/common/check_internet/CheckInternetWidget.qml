import QtQuick
import QtQuick.Layouts
import Dovra

// The dismissible offline banner. Dismissing it hides it on every page until the
// device has been online again (the flag lives in the connectivity service).
Item {
    id: banner
    objectName: "checkInternetWidget"
    property string messageKey: "er4f237b" // You're offline. Some features aren't available right now.

    readonly property bool dismissed: ConnectivityService.offlineBannerDismissed
    implicitWidth: dismissed ? 0 : row.implicitWidth + 24
    implicitHeight: dismissed ? 0 : row.implicitHeight + 24
    visible: !dismissed

    // Its own surface: pages lay it over their content (the home page's top).
    Rectangle {
        anchors.fill: parent
        color: KivoTheme.secondaryBackground
        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 1
            color: KivoTheme.alternate
        }
    }

    RowLayout {
        id: row
        anchors.fill: parent
        anchors.margins: 12
        spacing: 12
        KivoIcon { name: "wifi_off"; size: 20; color: KivoTheme.primaryText }
        KivoText {
            objectName: "checkInternetText"
            Layout.fillWidth: true
            wrapMode: Text.Wrap
            text: CatalogueText.get(banner.messageKey, LocalizationsScope.languageCode)
            textStyle: KivoTheme.bodyMedium
        }
        Item {
            implicitWidth: 24
            implicitHeight: 28
            KivoIcon { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter
                       name: "close"; size: 20; color: KivoTheme.secondaryText }
            MouseArea {
                objectName: "checkInternetClose"
                anchors.fill: parent
                onClicked: ConnectivityService.offlineBannerDismissed = true
            }
        }
    }
}
