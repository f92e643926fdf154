import QtQuick
import QtQuick.Controls
import Dovra

// The tile at the end of the wallet strip that counts the archived wallets and opens
// their sheet; it takes no space while there is none.
Item {
    id: tile
    objectName: "archivedWalletsButton"
    readonly property alias tileState: archived
    readonly property alias archivedSheet: sheet
    property real tileHeight: 72

    visible: archived.count > 0
    implicitWidth: visible ? 88 : 0
    implicitHeight: visible ? tileHeight : 0

    ArchivedWalletsButtonState { id: archived }

    // An open sheet follows the list: a delivery that comes after the tap (the local copy
    // catching up with the backend) is shown rather than the list of the moment of the tap,
    // also one that lands while the sheet is still sliding in.
    Connections {
        target: archived
        function onRowsChanged() { if (sheet.visible) sheet.walletList = archived.rows }
    }

    // Opens the sheet with the tile's current list.
    function showArchivedWalletsSheet() {
        sheet.walletList = archived.rows
        sheet.open()
    }

    ArchivedWalletsSheet {
        id: sheet
        parent: Overlay.overlay
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        Column {
            anchors.centerIn: parent
            width: parent.width - 12
            spacing: 4
            KivoIcon {
                anchors.horizontalCenter: parent.horizontalCenter
                name: "inventory_2"
                size: 24
                color: KivoTheme.secondaryText
            }
            KivoText {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: archived.label
                textStyle: KivoTheme.bodySmall
            }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: tile.showArchivedWalletsSheet()
        }
    }
}
