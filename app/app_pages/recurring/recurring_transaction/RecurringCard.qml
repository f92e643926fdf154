import QtQuick
import QtQuick.Layouts
import Dovra

// One recurring definition: its category (and subcategory), item, signed amount with
// the amount as typed in another currency, next date and interval.
Rectangle {
    id: card
    property var card: ({})
    signal tapped()

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    implicitHeight: layout.implicitHeight + 32
    radius: 16
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    ColumnLayout {
        id: layout
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 8
        RowLayout {
            Layout.fillWidth: true
            spacing: 12
            CategoryIconWidget {
                Layout.alignment: Qt.AlignTop
                iconImageUrl: card.card.iconUrl || ""
                diameter: 44
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Row {
                    id: titleRow
                    Layout.fillWidth: true
                    spacing: 6
                    KivoText {
                        objectName: "recurringCategory"
                        width: Math.min(implicitWidth, titleRow.width - (subChip.visible ? subChip.width + 6 : 0))
                        text: card.card.categoryTitle || ""
                        textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600})
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    Rectangle {
                        id: subChip
                        objectName: "recurringSubcategory"
                        visible: card.card.hasSubcategory === true
                        width: subLabel.implicitWidth + 12
                        height: subLabel.implicitHeight + 4
                        radius: 8
                        color: KivoTheme.alternate
                        KivoText {
                            id: subLabel
                            anchors.centerIn: parent
                            text: card.card.subcategoryTitle || ""
                            textStyle: KivoTheme.labelSmall
                            color: KivoTheme.secondaryText
                        }
                    }
                }
                KivoText {
                    objectName: "recurringItem"
                    Layout.fillWidth: true
                    text: card.card.item || ""
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                    elide: Text.ElideRight
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: 2
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 2
                    KivoIcon {
                        visible: (card.card.sign || "") !== ""
                        name: card.card.sign === "down" ? "arrow_drop_down" : "arrow_drop_up"
                        size: 20
                        color: card.card.expense ? KivoTheme.error : KivoTheme.success
                    }
                    KivoText {
                        objectName: "recurringAmount"
                        text: card.card.amountText || ""
                        textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600})
                        color: card.card.expense ? KivoTheme.error : KivoTheme.success
                    }
                }
                OriginalAmountLine {
                    Layout.alignment: Qt.AlignRight
                    originalAmount: card.card.originalAmount === undefined ? null : card.card.originalAmount
                    originalCurrency: card.card.originalCurrency === undefined ? null : card.card.originalCurrency
                    walletCurrency: card.card.walletCurrency || null
                }
            }
        }
        RowLayout {
            spacing: 6
            KivoIcon { name: "calendar_today"; size: 16; color: KivoTheme.secondaryText }
            KivoText {
                objectName: "recurringNextDate"
                text: card.text("hy9i2ajp") + (card.card.nextDateText || "") // Next schedule date:
                textStyle: KivoTheme.bodySmall
            }
        }
        RowLayout {
            spacing: 6
            KivoIcon { name: "autorenew"; size: 16; color: KivoTheme.secondaryText }
            KivoText {
                objectName: "recurringInterval"
                text: card.text("5ndeabzp") + (card.card.intervalText || "") // Recurring interval:
                textStyle: KivoTheme.bodySmall
            }
        }
    }
    TapHandler { onTapped: card.tapped() }
}
