import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The account settings page: back and the language selector on top, the profile card,
// then the titled groups of rows; the manual-mode and app-lock dialogs, the currency
// sheet and the account deletion sheet belong to the page. The offline banner lies over
// the top while there is no network. All behaviour lives in AccountSettingsWidgetState.
Item {
    id: page
    objectName: "accountSettingsPage"
    property RoutePageEntry routePage
    readonly property alias pageState: settings
    readonly property string lang: LocalizationsScope.languageCode
    readonly property color danger: "#FF5963"

    function text(key) { return CatalogueText.get(key, page.lang) }

    AccountSettingsWidgetState { id: settings }
    Component.onCompleted: Qt.callLater(settings.firstFrameShown)

    // One row: icon, label, an optional value at the end; a tap runs `action`.
    component SettingsRow: Item {
        id: row
        property string icon
        property string label
        property string value
        property bool dangerous: false
        property var action: null
        width: parent ? parent.width : 0
        height: 52
        RowLayout {
            anchors { fill: parent; leftMargin: 12; rightMargin: 12 }
            spacing: 12
            KivoIcon { name: row.icon; size: 24; color: row.dangerous ? page.danger : KivoTheme.primaryText }
            KivoText {
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: row.label
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: row.dangerous ? page.danger : KivoTheme.primaryText})
            }
            KivoText {
                objectName: row.objectName + "Value"
                visible: row.value.length > 0
                text: row.value
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            KivoIcon { name: "chevron_right"; size: 20; color: KivoTheme.secondaryText }
        }
        TapHandler { onTapped: if (row.action) row.action() }
    }

    // A titled group: the title above a bordered card whose rows are parted by dividers
    // indented 48 pixels.
    component SettingsGroup: Column {
        id: group
        property string title
        default property alias rows: rowColumn.data
        width: parent ? parent.width : 0
        spacing: 8
        KivoText { text: group.title; textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 500}) }
        Rectangle {
            id: card
            width: parent.width
            height: rowColumn.implicitHeight
            radius: 16
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
            Column {
                id: rowColumn
                width: parent.width
            }
            Repeater {
                model: Math.max(0, rowColumn.children.length - 1)
                Rectangle {
                    required property int index
                    x: 48
                    y: (index + 1) * 52
                    width: card.width - 48
                    height: 1
                    color: KivoTheme.alternate
                }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        objectName: "accountSettingsScroller"
        anchors.fill: parent
        contentHeight: column.implicitHeight + 48
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: 16
            y: 16
            width: Math.min(page.width - 32, 600)
            spacing: 20

            Item {
                width: parent.width
                height: 40
                KivoIconButton {
                    objectName: "backButton"
                    anchors.left: parent.left
                    iconName: "chevron_left"
                    iconSize: 24
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { settings.back() }
                }
                KivoLanguageSelector {
                    objectName: "accountLanguageSelector"
                    anchors.right: parent.right
                    width: Math.min(200, parent.width - 56)
                    height: 40
                    onChanged: code => settings.chooseLanguage(code)
                }
            }

            Rectangle {
                objectName: "profileCard"
                width: parent.width
                height: 80
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate
                InlineLoadingWidget { anchors.centerIn: parent; visible: settings.profileLoading }
                RowLayout {
                    visible: !settings.profileLoading
                    anchors { fill: parent; margins: 16 }
                    spacing: 12
                    Rectangle {
                        Layout.preferredWidth: 48
                        Layout.preferredHeight: 48
                        radius: 24
                        color: KivoTheme.primary
                        KivoText {
                            objectName: "profileInitial"
                            anchors.centerIn: parent
                            text: settings.initial
                            textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {color: "white"})
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        RowLayout {
                            spacing: 4
                            KivoText {
                                objectName: "profileName"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                text: settings.cardTitle
                                textStyle: TextStyleHelper.override(KivoTheme.titleSmall,
                                                                    settings.nameMissing ? {color: page.danger} : {})
                            }
                            KivoIcon { visible: settings.nameMissing; name: "warning"; size: 18; color: page.danger }
                        }
                        KivoText {
                            objectName: "profileEmail"
                            Layout.fillWidth: true
                            visible: settings.email.length > 0
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: settings.email
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                    }
                    KivoIconButton {
                        objectName: "editNameButton"
                        iconName: "edit"
                        iconSize: 20
                        buttonSize: 40
                        borderRadius: 20
                        fillColor: KivoTheme.primaryBackground
                        action: function () { return settings.openNameDialog() }
                    }
                }
            }

            SettingsGroup {
                title: settings.texts.personalization
                SettingsRow { objectName: "rowPersonality"; icon: "smart_toy"; label: page.text("a7vefg2o"); action: function () { settings.openPersonality() } } // Dovra personality
                SettingsRow { objectName: "rowReplyLanguage"; icon: "translate"; label: page.text("cbkft66b"); action: function () { settings.openReplyLanguage() } } // Dovra reply language
                SettingsRow { objectName: "rowFinancialGoal"; icon: "flag"; label: page.text("udzkvye9"); action: function () { settings.openFinancialGoal() } } // Financial goals
            }
            SettingsGroup {
                title: settings.texts.display
                SettingsRow { objectName: "rowTheme"; icon: "palette"; label: page.text("yfkssqre"); action: function () { settings.openTheme() } } // Color theme
                SettingsRow { objectName: "rowHomepage"; icon: "dashboard_customize"; label: page.text("r0q0d8n0"); action: function () { settings.openHomepageConfiguration() } } // Homepage configuration
            }
            SettingsGroup {
                title: settings.texts.preferences
                SettingsRow {
                    objectName: "rowMainCurrency"
                    icon: "currency_exchange"
                    label: settings.texts.mainCurrency
                    value: settings.mainCurrencyText
                    action: function () {
                        currencySheet.showCurrencySelectionSheet(settings.currencySheetCode(),
                                                                 entry => settings.currencyPickedTask(entry.code, entry.symbol))
                    }
                }
                SettingsRow { objectName: "rowAmountFormat"; icon: "format_list_numbered"; label: page.text("o79darhr"); action: function () { settings.openAmountFormat() } } // Amount format
                SettingsRow { objectName: "rowMonthStart"; icon: "calendar_month"; label: page.text("3q4ytf1o"); action: function () { settings.openMonthStart() } } // Set month start
                SettingsRow { objectName: "rowReminder"; icon: "notifications"; label: page.text("lzo8gaew"); action: function () { settings.openReminder() } } // Notification reminder
                SettingsRow { objectName: "rowManualMode"; icon: "edit_note"; label: settings.texts.manualTransactionMode; action: function () { manualModeDialog.open() } }
            }
            SettingsGroup {
                title: settings.texts.security
                SettingsRow { objectName: "rowAppLock"; icon: "lock"; label: settings.texts.appLock; action: function () { appLockDialog.open() } }
            }
            SettingsGroup {
                title: settings.texts.data
                SettingsRow { objectName: "rowExport"; icon: "file_upload"; label: page.text("2igbhnsa"); action: function () { settings.openExport(page.Window.window) } } // Export CSV
                SettingsRow { objectName: "rowImport"; icon: "file_download"; label: page.text("xjsydcpt"); action: function () { settings.openImport(page.Window.window) } } // Import CSV
            }
            SettingsGroup {
                title: settings.texts.account
                SettingsRow { objectName: "rowLogOut"; icon: "logout"; label: page.text("mcmdiwxw"); action: function () { settings.logOutTask() } } // Log out
                SettingsRow { objectName: "rowDeleteAccount"; icon: "delete_forever"; dangerous: true; label: page.text("gc4ade4v"); action: function () { removeAccountSheet.open() } } // Delete account
            }
        }
    }

    CheckInternetWidget {
        anchors { left: parent.left; right: parent.right; top: parent.top }
        visible: !settings.online && !dismissed
    }

    // A switch dialog of the page: a centred card with its title and one switch row.
    component SwitchDialog: KivoPopup {
        id: dialog
        property string title
        default property alias rows: dialogColumn.data
        anchors.centerIn: Overlay.overlay
        width: Math.min(440, page.width - 48)
        padding: 24
        dim: true
        // The edge keeps the card apart from the dimmed page in dark, where the card's
        // shade is darker than the page's.
        background: Rectangle {
            objectName: dialog.objectName + "Card"
            radius: 24
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
        }
        contentItem: Column {
            id: dialogColumn
            spacing: 16
            KivoText { text: dialog.title; textStyle: KivoTheme.titleMedium }
        }
    }

    SwitchDialog {
        id: manualModeDialog
        objectName: "manualModeDialog"
        title: settings.texts.manualTransactionMode
        SettingsSwitchRow {
            switchName: "manualModeSwitch"
            icon: "edit_note"
            title: settings.texts.enableManualEntry
            hint: settings.texts.manualEntryHint
            checked: settings.manualTransactionMode
            onToggled: on => settings.setManualTransactionMode(on)
        }
    }

    SwitchDialog {
        id: appLockDialog
        objectName: "appLockDialog"
        title: settings.texts.appLock
        SettingsSwitchRow {
            switchName: "appLockSwitch"
            icon: "lock"
            title: settings.texts.requireUnlock
            hint: settings.texts.appLockHint
            checked: settings.appLockEnabled
            onToggled: on => settings.setAppLockTask(on)
        }
    }

    CurrencySelectionWidget { id: currencySheet }

    KivoSheet {
        id: removeAccountSheet
        objectName: "removeAccountHost"
        height: page.height * 0.6
        RemoveAccountWidget {
            width: parent ? parent.width : 0
            height: removeAccountSheet.availableHeight
            onCloseRequested: removeAccountSheet.close()
        }
    }
}
