import QtQuick
import QtQuick.Layouts
import Dovra

// The block of a wallet linked straight to a bank-data account: the account, the last
// import and the import button.
Rectangle {
    id: block
    objectName: "bankDataBlock"
    property BankDataBlockState blockState

    implicitHeight: rows.implicitHeight + 24
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ColumnLayout {
        id: rows
        anchors.fill: parent
        anchors.margins: 12
        spacing: 6
        RowLayout {
            spacing: 6
            KivoIcon { name: "link"; size: 18; color: KivoTheme.primary }
            KivoText {
                objectName: "bankDataAccount"
                Layout.fillWidth: true
                elide: Text.ElideRight
                text: CatalogueText.get("gd5ir7r9", LocalizationsScope.languageCode) + block.blockState.accountName // Linked to:
                textStyle: KivoTheme.labelLarge
            }
        }
        RowLayout {
            spacing: 8
            KivoText {
                objectName: "bankDataLastSync"
                Layout.fillWidth: true
                // The button keeps its width; a long label wraps beside it.
                Layout.preferredWidth: 1
                wrapMode: Text.Wrap
                text: CatalogueText.get("pycgk4ro", LocalizationsScope.languageCode) + block.blockState.lastSyncText // Last sync:
                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
            }
            Item {
                implicitWidth: importButton.implicitWidth
                implicitHeight: importButton.implicitHeight
                FFButtonWidget {
                    id: importButton
                    objectName: "bankDataImportButton"
                    // Its label gives way to a spinner while the import runs.
                    text: block.blockState.importing ? "" : CatalogueText.get("o5oc4kao", LocalizationsScope.languageCode) // Import transactions
                    options.height: 36
                    options.paddingHorizontal: 16
                    options.borderRadius: 10
                    options.width: block.blockState.importing ? 140 : -1
                    action: function () { block.blockState.importTransactions() }
                }
                KivoSpinner {
                    objectName: "bankDataImportBusy"
                    anchors.centerIn: importButton
                    visible: block.blockState.importing
                    color: "white"
                }
            }
        }
    }
}
