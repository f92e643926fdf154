import QtQuick
import QtQuick.Layouts
import Dovra

// One item of a transaction list: the day header when the row opens a day, then the
// row's card. The card's content comes from the list model's roles; taps go to the
// page through the signals.
Column {
    id: item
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

    RowLayout {
        visible: item.showHeader
        width: parent.width
        KivoText {
            objectName: "dayHeaderDate"
            Layout.fillWidth: true
            text: item.headerDate
            textStyle: KivoTheme.labelLarge
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }
        KivoText {
            objectName: "dayHeaderTotal"
            text: item.headerTotal
            textStyle: KivoTheme.labelLarge
            font.weight: Font.DemiBold
            color: KivoTheme.secondaryText
        }
    }

    Rectangle {
        id: card
        visible: item.cardKind !== ""
        width: parent.width
        height: content.implicitHeight + 24
        radius: 12
        color: item.selected ? KivoTheme.primary100 : KivoTheme.secondaryBackground
        border.width: 1
        border.color: item.selected ? KivoTheme.primary300 : KivoTheme.alternate

        MouseArea {
            anchors.fill: parent
            onClicked: item.tapped(item.index)
            onPressAndHold: item.longPressed(item.index)
        }

        RowLayout {
            id: content
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
            spacing: 12

            // The round icon: the category's first letter, or the direction of a movement.
            Rectangle {
                visible: item.showCategory || item.cardKind === "movement"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                Layout.alignment: Qt.AlignTop
                radius: 20
                color: item.cardKind === "movement" ? (item.incoming ? Qt.lighter(KivoTheme.success, 1.8) : Qt.lighter(KivoTheme.error, 1.7))
                                                    : (item.selected ? KivoTheme.primary200 : KivoTheme.primary100)
                KivoIcon {
                    anchors.centerIn: parent
                    visible: item.cardKind === "movement"
                    name: item.incoming ? "south_west" : "north_east"
                    size: 20
                    color: item.incoming ? KivoTheme.success : KivoTheme.error
                }
                KivoText {
                    anchors.centerIn: parent
                    visible: item.cardKind === "category"
                    text: item.title.length > 0 ? item.title.charAt(0).toUpperCase() : "?"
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
                        visible: item.titleIcon !== ""
                        name: item.titleIcon
                        size: 16
                        color: KivoTheme.secondaryText
                    }
                    KivoText {
                        objectName: "rowTitle"
                        visible: item.showCategory || item.cardKind === "movement"
                        Layout.fillWidth: item.subcategory === ""
                        Layout.maximumWidth: content.width * 0.45
                        text: item.title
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
                        visible: item.subcategory !== ""
                        Layout.preferredHeight: 20
                        leftPadding: 6
                        rightPadding: 6
                        verticalAlignment: Text.AlignVCenter
                        text: item.subcategory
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
                    Item { Layout.fillWidth: item.subcategory !== "" }
                }
                KivoText {
                    objectName: "rowItem"
                    Layout.fillWidth: true
                    text: item.itemText
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                    elide: Text.ElideRight
                }
                TransactionNoteWidget {
                    Layout.fillWidth: true
                    note: item.note
                }
                RowLayout {
                    visible: item.walletLine !== ""
                    spacing: 4
                    KivoIcon { name: "account_balance_wallet"; size: 14; color: KivoTheme.secondaryText }
                    KivoText { text: item.walletLine; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                }
            }

            ColumnLayout {
                Layout.alignment: Qt.AlignTop | Qt.AlignRight
                spacing: 2
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    visible: item.member !== ""
                    spacing: 4
                    KivoIcon { name: "person"; size: 14; color: KivoTheme.secondaryText }
                    KivoText { text: item.member; textStyle: KivoTheme.labelSmall; color: KivoTheme.secondaryText }
                }
                RowLayout {
                    Layout.alignment: Qt.AlignRight
                    spacing: 2
                    KivoIcon {
                        visible: item.caret !== ""
                        name: item.cardKind === "movement" ? (item.caret === "down" ? "arrow_downward" : "arrow_upward")
                                                           : (item.caret === "down" ? "arrow_drop_down" : "arrow_drop_up")
                        size: 18
                        color: item.caret === "down" ? KivoTheme.error : KivoTheme.success
                    }
                    KivoText {
                        objectName: "rowAmount"
                        text: item.amountText
                        textStyle: KivoTheme.titleSmall
                        font.weight: Font.Bold
                        color: item.amountColor
                    }
                }
                OriginalAmountLine {
                    Layout.alignment: Qt.AlignRight
                    originalAmount: item.originalAmount
                    originalCurrency: item.originalCurrency
                    walletCurrency: item.walletCurrencyCode
                }
                KivoIconButton {
                    objectName: "rowPictureButton"
                    Layout.alignment: Qt.AlignRight
                    visible: item.imageUrl !== ""
                    iconName: "image"
                    iconSize: 18
                    buttonSize: 28
                    iconColor: KivoTheme.primary
                    action: function () { item.pictureTapped(item.imageUrl) }
                }
            }
        }
    }
}
