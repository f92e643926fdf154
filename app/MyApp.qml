import QtQuick
import QtQuick.Controls
import Dovra

// The root of the UI (its state is MyAppState), the app's one window: the router's page
// stack, with the app's toast and dialogs above it.
ApplicationWindow {
    id: window
    objectName: "appWindow"
    required property AppRouter router
    width: 390
    height: 844
    visible: true
    title: "Dovra Money Tracker"
    color: KivoTheme.primaryBackground

    RouterStackView {
        id: stack
        anchors.fill: parent
        router: window.router
    }
    // One gate over every route (and every dialog): a gate per page would lock again on
    // every push.
    AppLockGate {}

    // The page stack keeps the keyboard focus whenever nothing inside it holds it (a
    // closed popup or a page torn down), so the back keys always reach it.
    onActiveFocusItemChanged: {
        if (!activeFocusItem || activeFocusItem === contentItem) stack.forceActiveFocus()
    }

    PresenterHost {}
    UncategorisedSheetHost {}
    TransferSheetHost {}
    CopyCategoriesSheetHost {}
    ConsentDialogHost {}
    CategorisationRuleSheetHost {}
    AssistantDialogHosts {}
    ShareDialog {
        copyText: CatalogueText.get("s1dnyn06", LocalizationsScope.languageCode)  // "Copy"
        mailText: CatalogueText.get("v77ytz2l", LocalizationsScope.languageCode)  // "Email"
        copiedText: WalletSharingTexts.copied(LocalizationsScope.languageCode)
        savePictureText: SharePictureTexts.savePicture(LocalizationsScope.languageCode)
        saveFailedText: SharePictureTexts.saveFailed(LocalizationsScope.languageCode)
    }
}
