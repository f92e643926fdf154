import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The share card page with this desktop's share dialog above it, as the app's window
// holds them.
ApplicationWindow {
    id: window
    property var parameters: ({})
    readonly property var pageState: page.pageState
    width: 390
    height: 844
    visible: true
    color: KivoTheme.primaryBackground
    ShareAchievementCardWidget {
        id: page
        anchors.fill: parent
        parameters: window.parameters
    }
    ShareDialog {
        copyText: CatalogueText.get("s1dnyn06", LocalizationsScope.languageCode)
        copiedText: WalletSharingTexts.copied(LocalizationsScope.languageCode)
        savePictureText: SharePictureTexts.savePicture(LocalizationsScope.languageCode)
        saveFailedText: SharePictureTexts.saveFailed(LocalizationsScope.languageCode)
    }
}
