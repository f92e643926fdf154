import QtQuick
import QtQuick.Controls
import Dovra

// The import sheet (opened by showImportSheet): the template to download, the rules,
// the wallet, and "Import CSV", which picks the file and imports it. Behaviour lives in
// ImportModel.
KivoSheet {
    id: sheet
    objectName: "importSheet"
    readonly property alias sheetResult: result
    readonly property alias model: importModel
    readonly property string lang: LocalizationsScope.languageCode
    readonly property real windowHeight: parent ? parent.height : 844

    radius: 24
    height: Math.min(implicitHeight, windowHeight * 0.9)
    bottomPadding: 20 + Qt.inputMethod.keyboardRectangle.height
    onClosed: { importModel.sheetClosed(); result.finish("") }

    SheetResult { id: result }
    ImportModel {
        id: importModel
        onImported: result.finish("imported")
    }

    component InfoCard: Rectangle {
        id: infoCard
        property string icon
        property alias label: cardText.text
        // What stands at the card's end (a chevron); a tap anywhere on the card is `tapped`.
        default property alias trailing: trailingSlot.data
        signal tapped()
        width: parent.width
        height: Math.max(56, cardText.implicitHeight + 28)
        radius: 16
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate
        Rectangle {
            id: badge
            x: 14
            anchors.verticalCenter: parent.verticalCenter
            width: 32; height: 32; radius: 16
            color: KivoTheme.primary50
            KivoIcon { anchors.centerIn: parent; name: infoCard.icon; size: 18; color: KivoTheme.primary }
        }
        KivoText {
            id: cardText
            anchors.verticalCenter: parent.verticalCenter
            x: badge.x + badge.width + 12
            width: parent.width - x - 44
            wrapMode: Text.Wrap
            textStyle: KivoTheme.bodyMedium
        }
        Item {
            id: trailingSlot
            anchors { right: parent.right; rightMargin: 14; verticalCenter: parent.verticalCenter }
            width: childrenRect.width; height: childrenRect.height
        }
        TapHandler { onTapped: infoCard.tapped() }
    }

    Column {
        width: parent.width
        spacing: 14
        Rectangle { anchors.horizontalCenter: parent.horizontalCenter; width: 40; height: 4; radius: 2; color: KivoTheme.alternate }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: CatalogueText.get("rowtkieh", sheet.lang)  // "Import CSV file"
            textStyle: KivoTheme.titleMedium
        }
        Flickable {
            width: parent.width
            height: Math.min(content.implicitHeight, sheet.windowHeight * 0.9 - 160)
            contentHeight: content.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: content
                width: parent.width
                spacing: 14
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: CatalogueText.get("yd6x8n4c", sheet.lang)  // "Please download the CSV file template ..."
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
                InfoCard {
                    objectName: "importTemplateCard"
                    icon: "download"
                    label: CatalogueText.get("kfv3heps", sheet.lang)  // "Download template"
                    KivoIcon { name: "chevron_right"; size: 20; color: KivoTheme.secondaryText }
                    onTapped: importModel.downloadTemplate()
                }
                InfoCard {
                    icon: "info"
                    label: CatalogueText.get("mmymvnrr", sheet.lang)  // the note and the 1000 rows
                }
                KivoText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: CatalogueText.get("7vj5peg3", sheet.lang)  // "Select the wallet ..."
                    textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.secondaryText})
                }
                WalletPickerRow {
                    width: parent.width
                    selectedWalletId: importModel.walletId
                    onChanged: function (wallet) { importModel.walletId = wallet.id }
                }
            }
        }
        FFButtonWidget {
            objectName: "importConfirm"
            width: parent.width
            text: CatalogueText.get("ujimqo6o", sheet.lang)  // "Import CSV"
            action: importModel.walletId === null || importModel.walletId === undefined
                    ? null : function () { return importModel.confirmImport() }
            options.height: 50
            options.borderRadius: 12
            options.disabledColor: KivoTheme.alternate
            options.disabledTextColor: KivoTheme.secondaryText
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
        }
    }
}
