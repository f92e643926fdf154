import QtQuick
import QtQuick.Layouts
import Dovra

// The card of an entry the chat logged or edited: what happened and the type, the
// date, the category with its subcategory, the item and note, and the amount.
Rectangle {
    id: card
    objectName: "chatCategoryCard"
    property var row: ({})
    property var pageState
    // "Recorded: " and "Edited: " only for a flag that is set; else also while absent.
    property bool labelsNeedTheirFlag: false
    signal tapped()
    signal held()
    readonly property string language: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, language) }
    function shows(flag) { return labelsNeedTheirFlag ? flag === true : flag !== false }
    function filled(value) { return value !== undefined && value !== null && String(value).length > 0 }

    width: parent ? parent.width : 0
    implicitHeight: content.implicitHeight + 24
    radius: 12
    color: KivoTheme.secondaryBackground
    border.color: KivoTheme.alternate
    border.width: 1

    ColumnLayout {
        id: content
        x: 12
        y: 12
        width: card.width - 24
        spacing: 8

        RowLayout {
            Layout.fillWidth: true
            KivoText {
                objectName: "cardHeader"
                Layout.fillWidth: true
                text: (card.shows(card.row.is_transaction) ? card.text("3sek3ilp") : "")   // Recorded:
                      + (card.shows(card.row.is_edited) ? card.text("2abg2eno") : "")          // Edited:
                      + (card.row.category_type === "Expense" ? card.text("ll7bn7xl")    // Expense
                         : card.row.category_type === "Income" ? card.text("4k14muec") : "") // Income
                textStyle: KivoTheme.labelMedium
                color: KivoTheme.secondaryText
                elide: Text.ElideRight
            }
            KivoText {
                text: card.pageState ? card.pageState.listRows.cardDateText(card.row, card.language) : ""
                textStyle: KivoTheme.labelMedium
                color: KivoTheme.secondaryText
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 10
            CategoryIconWidget {
                Layout.alignment: Qt.AlignTop
                iconImageUrl: card.row.icon_image_url || ""
                diameter: 40
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    KivoText {
                        objectName: "cardCategory"
                        Layout.fillWidth: implicitWidth > parent.width * 0.6
                        text: card.filled(card.row.category_title) ? card.row.category_title
                                                                   : card.pageState.pageText("category", card.language)
                        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                        maximumLineCount: 1
                        elide: Text.ElideRight
                    }
                    Rectangle {
                        readonly property string title: card.row.subcategory_id && card.filled(card.row.subcategory_title)
                                                        ? String(card.row.subcategory_title).trim() : ""
                        visible: title.length > 0
                        implicitWidth: subText.implicitWidth + 12
                        implicitHeight: subText.implicitHeight + 4
                        radius: height / 2
                        color: KivoTheme.alternate
                        KivoText {
                            id: subText
                            objectName: "cardSubcategory"
                            anchors.centerIn: parent
                            text: parent.title
                            textStyle: KivoTheme.labelSmall
                            color: KivoTheme.secondaryText
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
                KivoText {
                    objectName: "cardItem"
                    Layout.fillWidth: true
                    text: card.filled(card.row.item) ? card.row.item : "item"
                    textStyle: KivoTheme.bodySmall
                    elide: Text.ElideRight
                }
                TransactionNoteWidget {
                    Layout.fillWidth: true
                    note: card.row.note === undefined ? null : card.row.note
                }
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: 2
                KivoText {
                    objectName: "cardAmount"
                    Layout.alignment: Qt.AlignRight
                    text: card.pageState ? card.pageState.listRows.cardAmountText(card.row) : ""
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                }
                OriginalAmountLine {
                    Layout.alignment: Qt.AlignRight
                    originalAmount: card.row.original_amount === undefined ? null : card.row.original_amount
                    originalCurrency: card.row.original_currency === undefined ? null : card.row.original_currency
                    walletCurrency: card.row.wallet_currency_code === undefined ? null : card.row.wallet_currency_code
                }
            }
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: card.tapped()
        onPressAndHold: card.held()
    }
}
