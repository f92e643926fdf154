import QtQuick
import QtQuick.Layouts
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
        sourceComponent: RowLayout {
            KivoText {
                objectName: "dayHeaderDate"
                Layout.fillWidth: true
                text: row.headerDate
                textStyle: KivoTheme.labelLarge
                font.weight: Font.DemiBold
                elide: Text.ElideRight
            }
            KivoText {
                objectName: "dayHeaderTotal"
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
        height: content.implicitHeight + 24
        radius: 12
        color: row.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
        border.width: 1
        border.color: row.selected ? KivoTheme.primary300 : KivoTheme.alternate

        MouseArea {
            anchors.fill: parent
            onClicked: row.tapped(row.index)
            onPressAndHold: row.longPressed(row.index)
        }

        RowLayout {
            id: content
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            spacing: 12

            // The round icon: the category's first letter, or the direction of a movement.
            Rectangle {
                visible: row.showCategory || row.cardKind === "movement"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 20
                color: row.cardKind === "movement" ? (row.incoming ? Qt.lighter(KivoTheme.success, 1.8) : Qt.lighter(KivoTheme.error, 1.7))
                                                    : (row.selected ? KivoTheme.primary200 : KivoTheme.primary100)
                KivoIcon {
                    anchors.centerIn: parent
                    visible: row.cardKind === "movement"
                    name: row.incoming ? "south_west" : "north_east"
                    size: 20
                    color: row.incoming ? KivoTheme.success : KivoTheme.error
                }
                KivoText {
                    anchors.centerIn: parent
                    visible: row.cardKind === "category"
                    text: row.title.length > 0 ? row.title.charAt(0).toUpperCase() : "?"
                    textStyle: KivoTheme.titleMedium
                    color: KivoTheme.primary
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 6
                    KivoIcon {
                        visible: row.titleIcon !== ""
                        name: row.titleIcon
                        size: 16
                        color: KivoTheme.secondaryText
                    }
                    KivoText {
                        objectName: "rowTitle"
                        visible: row.showCategory || row.cardKind === "movement"
                        Layout.fillWidth: row.subcategory === ""
                        Layout.maximumWidth: content.width * 0.45
                        text: row.title
                        textStyle: KivoTheme.titleSmall
                        elide: Text.ElideRight
                        maximumLineCount: 1
                    }
                    // The chip is the padded text over its own background, sized by its text
                    // alone: a size hint read from the row's width kept the first width the
                    // layout saw (zero, before the list gave the row its width). A long
                    // subcategory shrinks and elides when the line is full.
                    KivoText {
                        objectName: "rowSubcategoryChip"
                        visible: row.subcategory !== ""
                        Layout.preferredHeight: 20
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
                    Item { Layout.fillWidth: row.subcategory !== "" }
                }
                KivoText {
                    objectName: "rowItem"
                    Layout.fillWidth: true
                    text: row.itemText
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                    elide: Text.ElideRight
                }
                TransactionNoteWidget {
                    Layout.fillWidth: true
                    note: row.note
                }
                // Lines most rows leave out are made only for the rows that show them.
                Loader {
                    active: row.walletLine !== ""
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: 4
                        KivoIcon { name: "account_balance_wallet"; size: 14; color: KivoTheme.secondaryText }
                        KivoText { objectName: "rowWalletLine"; text: row.walletLine; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                    }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: 2
                Loader {
                    Layout.alignment: Qt.AlignRight
                    active: row.member !== ""
                    visible: active
                    sourceComponent: RowLayout {
                        spacing: 4
                        KivoIcon { name: "person"; size: 14; color: KivoTheme.secondaryText }
                        KivoText { objectName: "rowMember"; text: row.member; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                    }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 2
                    KivoIcon {
                        visible: row.caret !== ""
                        name: row.cardKind === "movement" ? (row.caret === "down" ? "arrow_downward" : "arrow_upward")
                                                           : (row.caret === "down" ? "arrow_drop_down" : "arrow_drop_up")
                        size: 18
                        color: row.caret === "down" ? KivoTheme.error : KivoTheme.success
                    }
                    KivoText {
                        objectName: "rowAmount"
                        text: row.amountText
                        textStyle: KivoTheme.titleSmall
                        font.weight: Font.Bold
                        color: row.amountColor
                    }
                }
                OriginalAmountLine {
                    Layout.alignment: Qt.AlignRight
                    originalAmount: row.originalAmount
                    originalCurrency: row.originalCurrency
                    walletCurrency: row.walletCurrencyCode
                }
                Loader {
                    Layout.alignment: Qt.AlignRight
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
}
