import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The wallet settings page: rows by role, the lock, the ways transactions arrive by
// themselves, and the menu with archive, delete or leave. Behaviour lives in
// WalletSettingsWidgetState.
Item {
    id: page
    objectName: "walletSettingsPage"
    property RoutePageEntry routePage
    property var wallet: ({})
    property bool fromHomePage: false
    readonly property alias pageState: settings
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    WalletSettingsWidgetState {
        id: settings
        wallet: page.wallet
    }
    Component.onCompleted: settings.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                iconSize: 28
                action: function () { settings.goBack() }
            }
            Item { Layout.fillWidth: true }
            KivoIconButton {
                objectName: "walletSettingsMenuButton"
                iconName: "more_vert"
                iconSize: 26
                action: function () { menu.open() }
            }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: rows.implicitHeight + 20
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: parent.width
                spacing: 10

                WalletSettingsRow {
                    objectName: "detailsRow"
                    width: rows.width
                    visible: settings.isOwner
                    iconName: "edit_note"
                    title: settings.texts.walletDetails
                    subtitle: settings.texts.walletDetailsSubtitle
                    onTapped: settings.openDetails()
                }
                WalletSettingsRow {
                    objectName: "categoriesRow"
                    width: rows.width
                    visible: settings.isOwner
                    iconName: "category"
                    title: page.text("kdmt97wf")  // "Manage categories"
                    onTapped: settings.openCategories()
                }
                WalletSettingsRow {
                    objectName: "membersRow"
                    width: rows.width
                    iconName: settings.isOwner ? "person_add" : "person_search"
                    // "Share wallet & invite members" / "View members"
                    title: settings.isOwner ? page.text("2teas7ok") : page.text("nnsvtbi1")
                    onTapped: membersSheet.open()
                }
                WalletSettingsRow {
                    objectName: "lockRow"
                    width: rows.width
                    iconName: "fingerprint"
                    title: page.text("5hkgdwni")  // "Wallet requires biometric unlock"
                    onTapped: settings.setLock(!settings.locked)
                    KivoSwitch {
                        objectName: "lockSwitch"
                        checked: settings.locked
                        onToggled: settings.setLock(checked)
                    }
                }
                KivoText {
                    objectName: "addAutomaticallyTitle"
                    width: rows.width
                    visible: settings.addMethodCount > 1
                    topPadding: 8
                    text: settings.texts.addAutomatically
                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.secondaryText})
                }
                WalletSettingsRow {
                    objectName: "emailReceiptsRow"
                    width: rows.width
                    iconName: "forward_to_inbox"
                    title: settings.texts.emailReceipts
                    subtitle: settings.texts.emailReceiptsSubtitle
                    isOn: settings.emailCaptureUsed
                    onTapped: if (settings.walletId !== 0) WalletEmailCaptureWidget.open(page, settings.walletId)
                }
                WalletSettingsRow {
                    objectName: "bankRow"
                    width: rows.width
                    visible: settings.showBankConnect
                    iconName: "account_balance"
                    title: settings.texts.connectBank
                    subtitle: settings.texts.connectBankSubtitle
                    isOn: settings.bankConnected && !settings.bankLoading
                    onTapped: settings.connectBank()
                    InlineLoadingWidget {
                        visible: settings.bankLoading
                        size: 18
                    }
                }
            }
        }
    }

    KivoPopup {
        id: menu
        objectName: "walletSettingsMenu"
        x: page.width - width - 16
        y: 52
        width: 220
        padding: 6
        background: Rectangle {
            radius: 12
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
        }
        contentItem: Column {
            Repeater {
                model: [
                    {value: "archive", label: settings.archived ? settings.texts.unarchive : settings.texts.archive,
                     danger: false, shown: true},
                    {value: "delete", label: page.text("un87ltin"), danger: true, shown: settings.isOwner},  // "Delete wallet"
                    {value: "leave", label: page.text("vhgeu1ry"), danger: true, shown: !settings.isOwner}  // "Leave wallet"
                ]
                delegate: Item {
                    required property var modelData
                    objectName: "menu_" + modelData.value
                    visible: modelData.shown
                    width: 208
                    height: visible ? 48 : 0
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 12
                        text: modelData.label
                        textStyle: TextStyleHelper.override(KivoTheme.bodyLarge,
                                                            {color: modelData.danger ? KivoTheme.error : KivoTheme.primaryText})
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: page.choose(modelData.value)
                    }
                }
            }
        }
    }

    function choose(value) {
        menu.close()
        if (value === "archive") settings.toggleArchive()
        else if (value === "delete") deleteDialog.open()
        else if (value === "leave") leaveDialog.open()
    }

    WalletMembersWidget {
        id: membersSheet
        wallet: page.wallet
    }
    KivoPopup {
        id: deleteDialog
        objectName: "deleteWalletDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: Math.min(440, page.width - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmDeleteWalletWidget {
            wallet: page.wallet
            onCancelled: deleteDialog.close()
            onFinished: deleteDialog.close()
        }
    }
    KivoPopup {
        id: leaveDialog
        objectName: "leaveWalletDialog"
        x: (page.width - width) / 2
        y: (page.height - height) / 2
        width: Math.min(440, page.width - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmLeaveWalletWidget {
            wallet: page.wallet
            onCancelled: leaveDialog.close()
            onFinished: leaveDialog.close()
        }
    }
}
