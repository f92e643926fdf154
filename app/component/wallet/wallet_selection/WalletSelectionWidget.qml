import QtQuick
import QtQuick.Layouts
import Dovra

// The wallet selection sheet: its title, the subtitle and the caller's wallets as
// cards; the selection's marks come from the app state. A single-wallet switch closes
// the sheet; in multiple-wallet mode it stays open until a tap outside.
KivoSheet {
    id: sheet
    objectName: "walletSelectionSheet"
    property alias walletList: selection.walletList
    property alias allowMixedCurrency: selection.allowMixedCurrency
    readonly property alias selectionState: selection
    // After every change the sheet made (the caller rebuilds its page).
    signal walletChanged()

    topPadding: 10

    WalletSelectionWidgetState {
        id: selection
        onWalletChanged: sheet.walletChanged()
        onCloseRequested: sheet.close()
    }

    Column {
        width: parent.width
        spacing: 6

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            objectName: "walletSelectionTitle"
            width: parent.width
            topPadding: 10
            horizontalAlignment: Text.AlignHCenter
            text: CatalogueText.get("yewcltye", LocalizationsScope.languageCode)  // Select a wallet
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            objectName: "walletSelectionSubtitle"
            width: parent.width
            bottomPadding: 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: CatalogueText.get("50qb3ylu", LocalizationsScope.languageCode)  // Pick a wallet from the list of wallet you've created.
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
        Flickable {
            id: scroller
            width: parent.width
            // The sheet stays within 500, or 90% of the window when that is less.
            height: Math.min(list.implicitHeight,
                             (sheet.parent ? AppSheet.maxHeight(sheet.parent.height, 0, 500) : 500) - 120)
            contentHeight: list.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: list
                width: parent.width
                spacing: 8
                Repeater {
                    model: selection.rows
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "walletRow_" + index
                        width: list.width
                        height: 64
                        radius: 14
                        color: modelData.selected ? KivoTheme.primary50 : KivoTheme.primaryBackground
                        border.width: modelData.selected ? 1.5 : 1
                        border.color: modelData.selected ? KivoTheme.primary : KivoTheme.alternate

                        RowLayout {
                            anchors.fill: parent
                            anchors.leftMargin: 12
                            anchors.rightMargin: 12
                            spacing: 12
                            Rectangle {
                                width: 40; height: 40; radius: 12
                                color: modelData.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
                                KivoIcon {
                                    anchors.centerIn: parent
                                    name: modelData.isCredit ? "credit_card" : "account_balance_wallet"
                                    size: 22
                                    color: modelData.selected ? KivoTheme.primary : KivoTheme.secondaryText
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 2
                                KivoText {
                                    objectName: "walletRowName_" + index
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: modelData.name
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600})
                                }
                                KivoText {
                                    Layout.fillWidth: true
                                    text: modelData.currencyLine
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                        MouseArea {
                            anchors.fill: parent
                            onClicked: selection.tapWallet(index)
                        }
                    }
                }
            }
        }

        CurrencyMismatchCard {
            id: mismatch
            title: selection.texts.mismatchTitle
            message: selection.texts.mismatchMessage
            buttonText: selection.texts.gotIt
            onClosed: selection.closeMismatch()
        }
        Connections {
            target: selection
            function onMismatchShownChanged() { if (selection.mismatchShown) mismatch.open() }
        }
    }
}
