import QtQuick
import Dovra

// The user's archived wallets, each with its Unarchive button; closes itself when the
// last one has gone back. Behaviour lives in ArchivedWalletsSheetState.
KivoSheet {
    id: sheet
    objectName: "archivedWalletsSheet"
    property alias walletList: archived.walletList
    readonly property alias sheetState: archived

    height: Math.min(implicitHeight, 500, parent ? parent.height * 0.85 : 500)
    topPadding: 10

    ArchivedWalletsSheetState {
        id: archived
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
            width: parent.width
            topPadding: 10
            horizontalAlignment: Text.AlignHCenter
            text: archived.texts.title
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            width: parent.width
            bottomPadding: 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: archived.texts.subtitle
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
        Flickable {
            width: parent.width
            height: Math.min(rows.implicitHeight, 500 - 130)
            contentHeight: rows.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: rows
                width: parent.width
                spacing: 8
                Repeater {
                    model: archived.wallets
                    delegate: ArchivedWalletCard {
                        required property var modelData
                        width: rows.width
                        objectName: "archivedWallet_" + modelData.walletId
                        name: modelData.name
                        busy: modelData.busy
                        buttonText: archived.texts.unarchive
                        onUnarchiveTapped: archived.unarchive(modelData.walletId)
                    }
                }
            }
        }
    }
}
