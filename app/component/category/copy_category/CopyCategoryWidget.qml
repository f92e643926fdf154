import QtQuick
import QtQuick.Layouts
import Dovra

// The wallet-creation sheet that copies another wallet's categories into the
// suggestions: the user's wallets (the first chosen) and "Copy". It closes itself
// when the copy is done; behaviour lives in CopyCategoryWidgetState.
KivoSheet {
    id: sheet
    objectName: "copyCategorySheet"
    readonly property alias sheetState: copyState
    readonly property string lang: LocalizationsScope.languageCode
    readonly property real windowHeight: parent ? parent.height : 844
    height: Math.min(implicitHeight, windowHeight * 0.82)

    onAboutToShow: copyState.start()

    CopyCategoryWidgetState {
        id: copyState
        onCloseRequested: sheet.close()
    }

    Column {
        width: parent.width
        spacing: 16

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: CatalogueText.get("j7txckco", sheet.lang)  // "Copy categories"
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            // "Select the wallet which you would like to copy the categories over."
            text: CatalogueText.get("v1wfhsqw", sheet.lang)
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
        KivoText {
            objectName: "copyCategoryNoWallets"
            visible: copyState.noWallets
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: copyState.noWalletsText
            textStyle: KivoTheme.bodyLarge
        }
        Flickable {
            id: scroller
            visible: !copyState.noWallets
            width: parent.width
            height: Math.min(contentHeight, Math.max(120, sheet.windowHeight * 0.82 - 240))
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: scroller.width
                spacing: 8
                Repeater {
                    model: copyState.walletRows
                    delegate: Rectangle {
                        required property var modelData
                        readonly property bool chosen: modelData.id === copyState.selectedWalletId
                        objectName: "copyCategoryWallet_" + modelData.id
                        width: rows.width
                        height: 64
                        radius: 14
                        color: chosen ? KivoTheme.primary50 : KivoTheme.primaryBackground
                        border.width: 1
                        border.color: chosen ? KivoTheme.primary300 : KivoTheme.alternate
                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 14
                            anchors.rightMargin: 14
                            spacing: 12
                            KivoIcon {
                                name: modelData.credit ? "credit_card" : "account_balance_wallet"
                                size: 24
                                color: chosen ? KivoTheme.primary : KivoTheme.secondaryText
                            }
                            Column {
                                Layout.fillWidth: true
                                KivoText {
                                    width: parent.width
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: modelData.name
                                    textStyle: KivoTheme.bodyLarge
                                }
                                KivoText {
                                    text: modelData.currencyLine
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                        TapHandler { onTapped: copyState.selectWallet(modelData.id) }
                    }
                }
            }
        }
        FFButtonWidget {
            objectName: "copyCategoryButton"
            width: parent.width
            text: copyState.noWallets ? copyState.closeText : CatalogueText.get("s1dnyn06", sheet.lang)  // "Copy"
            options.height: 50
            options.borderRadius: 16
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return copyState.copyTask() }
        }
    }
}
