import QtQuick
import QtQuick.Layouts
import Dovra

// The settings tab: the assistant with the theme button, then the cards of the wallet
// and account settings, the AI connection, feature requests, support and the legal
// pages. The offline banner lies over the top while there is no network. Behaviour
// lives in SettingsWidgetState.
Item {
    id: page
    objectName: "settingsPage"
    property RoutePageEntry routePage
    readonly property alias pageState: hub
    readonly property string language: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, page.language) }

    SettingsWidgetState { id: hub }
    Component.onCompleted: hub.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    Flickable {
        id: body
        objectName: "settingsBody"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 16
            width: Math.min(body.width - 32, 600)
            spacing: 12

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: Math.max(avatar.implicitHeight, 44)
                Layout.bottomMargin: 8
                DovraPersonalityWidget {
                    id: avatar
                    // Centred in the width the theme button leaves.
                    x: (parent.width - 44 - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                }
                KivoIconButton {
                    objectName: "themeMoonButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: KivoTheme.dark
                    activeFocusOnTab: visible
                    iconName: "dark_mode"
                    iconColor: KivoTheme.primaryText
                    buttonSize: 44
                    borderRadius: 22
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { return hub.openTheme() }
                }
                KivoIconButton {
                    objectName: "themeSunButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    visible: !KivoTheme.dark
                    activeFocusOnTab: visible
                    iconName: "light_mode"
                    iconColor: "#FFB300"
                    buttonSize: 44
                    borderRadius: 22
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { return hub.openTheme() }
                }
            }

            SettingsHubCard {
                objectName: "walletSettingsCard"
                Layout.fillWidth: true
                icon: "account_balance_wallet"
                title: page.text("atd1pefa") // Wallet settings
                subtitle: page.text("vdz8f2xa") // Categories, currency, initial balance
                onActivated: hub.openWalletSettings()
            }
            SettingsHubCard {
                objectName: "accountSettingsCard"
                Layout.fillWidth: true
                icon: "settings"
                title: page.text("bqaze08h") // Account settings
                subtitle: page.text("2vfjgx0o") // Language, Dovra settings, export/import CSV
                onActivated: hub.openAccountSettings()
            }
            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 4
                Layout.bottomMargin: 4
                implicitHeight: 1
                color: KivoTheme.alternate
            }
            SettingsHubCard {
                objectName: "aiConnectCard"
                Layout.fillWidth: true
                icon: "auto_awesome"
                title: hub.aiConnectLabel
                onActivated: hub.openAiConnect()
            }
            SettingsHubCard {
                objectName: "featureRequestCard"
                Layout.fillWidth: true
                icon: "format_list_bulleted"
                title: page.text("1bn63t83") // Feature request
                onActivated: hub.openFeatureRequest()
            }
            SettingsHubCard {
                objectName: "contactUsCard"
                Layout.fillWidth: true
                icon: "support_agent"
                title: page.text("acx95y3v") // Contact us
                onActivated: hub.contactUs()
            }
            SettingsHubCard {
                objectName: "termsCard"
                Layout.fillWidth: true
                icon: "language"
                title: page.text("zz4oubpv") // Terms of Service
                onActivated: hub.openTerms()
            }
            SettingsHubCard {
                objectName: "privacyCard"
                Layout.fillWidth: true
                icon: "privacy_tip"
                title: page.text("mc23rh86") // Privacy Policy
                onActivated: hub.openPrivacy()
            }
        }
    }

    // Over the top of the page, entering from above each time it shows.
    KivoAnimated {
        id: banner
        objectName: "settingsOfflineBanner"
        anchors { left: parent.left; right: parent.right; top: parent.top }
        height: offline.implicitHeight
        visible: !hub.hasNetworkConnection && !offline.dismissed
        info: hub.bannerAnimation
        onVisibleChanged: if (visible && controller) controller.forward(0, false)

        Rectangle {
            width: banner.width
            height: offline.implicitHeight
            color: KivoTheme.secondaryBackground
            CheckInternetWidget { id: offline; anchors.fill: parent }
            Rectangle {
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                height: 1
                color: KivoTheme.alternate
            }
        }
    }
}
