import QtQuick
import Dovra

// One item of a transaction list: the day header when the row opens a day, then the
// row's card. The card's content comes from the list model's roles; taps go to the
// page through the signals.
Column {
    id: row
    required property int index
    required property bool showHeader
    required property string headerDate
    required property string headerTotal
    required property string cardKind
    required property string title
    required property string titleIcon
    required property string subcategory
    required property string itemText
    required property string note
    required property string walletLine
    required property string member
    required property string amountText
    required property string amountTone
    required property string caret
    required property string iconUrl
    required property bool incoming
    required property string imageUrl
    required property var originalAmount
    required property string originalCurrency
    required property string walletCurrencyCode
    required property bool selected
    // Off on a page of one category: the card leaves out the category's icon and title.
    property bool showCategory: true

    signal tapped(int index)
    signal longPressed(int index)
    signal pictureTapped(string url)

    objectName: "transactionRow_" + index
    spacing: 8

    readonly property color amountColor: amountTone === "expense" ? KivoTheme.error : KivoTheme.success

    // Only the first row of a day has a header: the others make none.
    Loader {
        active: row.showHeader
        visible: active
        width: parent.width
        sourceComponent: Item {
            implicitHeight: Math.max(headerDateText.implicitHeight, headerTotalText.implicitHeight)
            KivoText {
                id: headerDateText
                objectName: "dayHeaderDate"
                anchors { left: parent.left; right: headerTotalText.left; rightMargin: 5; verticalCenter: parent.verticalCenter }
                text: row.headerDate
                textStyle: KivoTheme.labelLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            KivoText {
                id: headerTotalText
                objectName: "dayHeaderTotal"
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                text: row.headerTotal
                textStyle: KivoTheme.labelLarge
                font.weight: Font.DemiBold
                color: KivoTheme.secondaryText
            }
        }
    }

    Rectangle {
        id: card
        visible: row.cardKind !== ""
        width: parent.width
        height: Math.max(iconBox.visible ? iconBox.height : 0, middle.height, figures.height) + 24
        radius: 12
        color: row.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
        border.width: 1
        border.color: row.selected ? KivoTheme.primary300 : KivoTheme.alternate

        MouseArea {
            anchors.fill: parent
            onClicked: row.tapped(row.index)
            onPressAndHold: row.longPressed(row.index)
        }

        // The card is laid out by anchors and plain columns rather than layouts: a list
        // moves and refills many cards at each keystroke of a search, and layouts cost
        // several passes per card.

        // The round icon: the category's, or the transfer's for a movement, as the chat
        // and the home page draw them.
        Item {
            id: iconBox
            visible: row.showCategory || row.cardKind === "movement"
            x: 12
            y: 12
            width: 40
            height: 40
            CategoryIconWidget {
                objectName: "rowCategoryIcon"
                visible: row.cardKind === "category"
                diameter: 40
                imageSize: 24
                symbolSize: 20
                iconImageUrl: row.iconUrl
            }
            TransferIconWidget {
                objectName: "rowTransferIcon"
                visible: row.cardKind === "movement"
                diameter: 40
                isIncoming: row.incoming
            }
        }

        Column {
            id: middle
            x: iconBox.visible ? iconBox.x + iconBox.width + 12 : 12
            // Centred against the taller of the icon and the figures, as a row would be.
            y: 12 + Math.max(0, (card.height - 24 - height) / 2)
            width: Math.max(0, figures.x - 12 - x)
            spacing: 2

            Row {
                id: titleLine
                spacing: 6
                KivoIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.titleIcon !== ""
                    name: row.titleIcon
                    size: 16
                    color: KivoTheme.secondaryText
                }
                KivoText {
                    id: title
                    objectName: "rowTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.showCategory || row.cardKind === "movement"
                    // The whole line without a chip, at most 45% of the card's content.
                    readonly property real widest: Math.min(middle.width - (row.titleIcon !== "" ? 22 : 0),
                                                            (card.width - 24) * 0.45)
                    // Measured apart: an elided text's implicit width follows its width,
                    // which would loop.
                    width: Math.max(0, row.subcategory === "" ? widest : Math.min(Math.ceil(titleMetrics.advanceWidth), widest))
                    TextMetrics { id: titleMetrics; font: title.font; text: row.title }
                    text: row.title
                    textStyle: KivoTheme.titleSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                // The chip is the padded text over its own background, sized by its text
                // alone; a long subcategory shrinks and elides when the line is full.
                KivoText {
                    id: chip
                    objectName: "rowSubcategoryChip"
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.subcategory !== ""
                    width: Math.max(0, Math.min(Math.ceil(chipMetrics.advanceWidth) + leftPadding + rightPadding,
                                                middle.width - (row.titleIcon !== "" ? 22 : 0)
                                                - (title.visible ? title.width + 6 : 0)))
                    TextMetrics { id: chipMetrics; font: chip.font; text: row.subcategory }
                    height: 20
                    leftPadding: 6
                    rightPadding: 6
                    verticalAlignment: Text.AlignVCenter
                    text: row.subcategory
                    textStyle: KivoTheme.labelSmall
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    Rectangle {
                        z: -1
                        anchors.fill: parent
                        radius: 6
                        color: KivoTheme.lightGrey
                    }
                }
            }
            KivoText {
                objectName: "rowItem"
                width: parent.width
                text: row.itemText
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
                elide: Text.ElideRight
            }
            TransactionNoteWidget {
                width: parent.width
                note: row.note
            }
            // Lines most rows leave out are made only for the rows that show them.
            Loader {
                active: row.walletLine !== ""
                visible: active
                sourceComponent: Row {
                    spacing: 4
                    KivoIcon { name: "account_balance_wallet"; size: 14; color: KivoTheme.secondaryText }
                    KivoText { objectName: "rowWalletLine"; text: row.walletLine; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                }
            }
        }

        // The figures on the right, each line aligned to the right edge.
        Column {
            id: figures
            x: card.width - 12 - width
            y: 12
            spacing: 2
            Loader {
                anchors.right: parent.right
                active: row.member !== ""
                visible: active
                sourceComponent: Row {
                    spacing: 4
                    KivoIcon { name: "person"; size: 14; color: KivoTheme.secondaryText }
                    KivoText { objectName: "rowMember"; text: row.member; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 2
                KivoIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.caret !== ""
                    name: row.cardKind === "movement" ? (row.caret === "down" ? "arrow_downward" : "arrow_upward")
                                                       : (row.caret === "down" ? "arrow_drop_down" : "arrow_drop_up")
                    size: 18
                    color: row.caret === "down" ? KivoTheme.error : KivoTheme.success
                }
                KivoText {
                    objectName: "rowAmount"
                    anchors.verticalCenter: parent.verticalCenter
                    text: row.amountText
                    textStyle: KivoTheme.titleSmall
                    font.weight: Font.Bold
                    color: row.amountColor
                }
            }
            OriginalAmountLine {
                anchors.right: parent.right
                width: implicitWidth
                height: implicitHeight
                originalAmount: row.originalAmount
                originalCurrency: row.originalCurrency
                walletCurrency: row.walletCurrencyCode
            }
            Loader {
                anchors.right: parent.right
                active: row.imageUrl !== ""
                visible: active
                sourceComponent: KivoIconButton {
                    objectName: "rowPictureButton"
                    iconName: "image"
                    iconSize: 18
                    buttonSize: 28
                    iconColor: KivoTheme.primary
                    action: function () { row.pictureTapped(row.imageUrl) }
                }
            }
        }
    }
}
