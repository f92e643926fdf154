import QtQuick
import Dovra

// A wallet's bank connect sheet: one tile per connection with its state and actions,
// the history import's panel while it runs, and Continue while the wallet has no
// connection. Behaviour lives in WalletBankConnectWidgetState.
BankSheetShell {
    id: sheet
    objectName: "walletBankConnect"
    required property WalletBankConnectWidgetState viewState
    readonly property var texts: viewState.texts
    title: texts.title
    subtitle: viewState.subtitle
    Component.onCompleted: viewState.start()

    component TextAction: FFButtonWidget {
        property color tint: KivoTheme.primary
        options.height: 36
        options.color: "transparent"
        options.iconPadding: 6
        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: tint})
        options.disabledTextColor: KivoTheme.secondaryText
        iconColor: tint
        iconSize: 18
    }

    InlineLoadingWidget {
        objectName: "bankSheetLoading"
        visible: sheet.viewState.loading
        anchors.horizontalCenter: parent.horizontalCenter
    }

    Repeater {
        model: sheet.viewState.loading ? [] : sheet.viewState.tiles
        Rectangle {
            id: tile
            objectName: "bankTile_" + modelData.id
            readonly property var row: modelData
            width: parent.width
            height: tileColumn.implicitHeight + 24
            radius: 16
            color: KivoTheme.primaryBackground
            border.width: 1
            border.color: KivoTheme.alternate

            Column {
                id: tileColumn
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
                spacing: 8
                Item {
                    width: parent.width
                    height: Math.max(40, heading.implicitHeight)
                    KivoIcon {
                        id: bankIcon
                        anchors.verticalCenter: parent.verticalCenter
                        name: "account_balance"
                        color: tile.row.loginRequired ? KivoTheme.warning : KivoTheme.secondaryText
                    }
                    Column {
                        id: heading
                        anchors { left: bankIcon.right; leftMargin: 12; right: syncSlot.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        KivoText {
                            width: parent.width
                            elide: Text.ElideRight
                            text: tile.row.title
                            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: Font.DemiBold})
                        }
                        KivoText {
                            objectName: "bankTileStatus"
                            text: tile.row.loginRequired ? sheet.texts.paused : sheet.texts.connected
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall,
                                {color: tile.row.loginRequired ? KivoTheme.warning : KivoTheme.success})
                        }
                        KivoText {
                            objectName: "bankTileFreshness"
                            visible: !tile.row.loginRequired && tile.row.freshness.length > 0
                            text: tile.row.freshness
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                    }
                    Item {
                        id: syncSlot
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 40 : 0
                        height: 40
                        visible: !tile.row.loginRequired && tile.row.active
                        KivoSpinner {
                            anchors.centerIn: parent
                            width: 20; height: 20
                            color: KivoTheme.primary
                            visible: tile.row.syncing
                        }
                        KivoIconButton {
                            objectName: "bankTileSyncNow"
                            anchors.centerIn: parent
                            visible: !tile.row.syncing
                            iconName: "refresh"
                            iconColor: enabledAction ? KivoTheme.primary : KivoTheme.secondaryText
                            Accessible.name: sheet.texts.syncNow
                            action: sheet.viewState.busy || sheet.viewState.anySyncing
                                ? null : function () { sheet.viewState.syncNow(tile.row.id) }
                        }
                    }
                }
                KivoText {
                    objectName: "bankTileMessage"
                    x: 36
                    width: parent.width - 36
                    visible: sheet.viewState.syncMessage.length > 0 && !sheet.viewState.anySyncing
                    wrapMode: Text.WordWrap
                    text: sheet.viewState.syncMessage
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.primary})
                }
                Column {
                    width: parent.width
                    visible: tile.row.loginRequired
                    spacing: 4
                    KivoText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: sheet.texts.signInAgain
                        textStyle: KivoTheme.bodySmall
                    }
                    TextAction {
                        objectName: "bankTileReconnect"
                        text: sheet.texts.reconnect
                        iconName: "login"
                        action: sheet.viewState.busy ? null : function () { sheet.viewState.reconnect(tile.row.id) }
                    }
                }
                Column {
                    width: parent.width
                    visible: tile.row.importOffer
                    spacing: 4
                    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                    KivoText {
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: sheet.texts.importOffer
                        textStyle: KivoTheme.bodySmall
                    }
                    TextAction {
                        objectName: "bankTileImport"
                        text: sheet.texts.importPast
                        iconName: "history"
                        action: sheet.viewState.busy ? null : function () { sheet.viewState.importNow(tile.row.id) }
                    }
                }
                Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                TextAction {
                    objectName: "bankTileDisconnect"
                    tint: KivoTheme.error
                    text: sheet.texts.disconnect
                    iconName: "link_off"
                    action: sheet.viewState.busy ? null : function () { sheet.viewState.disconnectBank(tile.row.id) }
                }
            }
        }
    }

    Rectangle {
        objectName: "bankBackfillPanel"
        visible: sheet.viewState.backfilling
        width: parent.width
        height: visible ? panelColumn.implicitHeight + 24 : 0
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: KivoTheme.alternate
        KivoSpinner {
            id: panelSpinner
            x: 12; y: 14
            width: 16; height: 16
            color: KivoTheme.primary
        }
        Column {
            id: panelColumn
            anchors { left: panelSpinner.right; leftMargin: 10; right: parent.right; rightMargin: 12; top: parent.top; topMargin: 12 }
            spacing: 4
            KivoText { text: sheet.texts.importingTitle; textStyle: KivoTheme.titleSmall }
            KivoText {
                objectName: "bankBackfillText"
                width: parent.width
                wrapMode: Text.WordWrap
                text: sheet.viewState.backfillText
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
        }
    }

    FFButtonWidget {
        objectName: "bankSheetContinue"
        visible: !sheet.viewState.loading && sheet.viewState.tiles.length === 0
        width: parent.width
        text: sheet.texts["continue"]
        options.width: width
        options.height: 48
        options.borderRadius: 16
        options.disabledColor: KivoTheme.alternate
        action: sheet.viewState.busy ? null : function () { sheet.viewState.connectBank() }
    }
}
