import QtQuick
import QtQuick.Layouts
import Dovra

// The wallet order sheet: hold a wallet and drag it to its new place; archived wallets
// below can be brought back. Behaviour lives in WalletRearrangeWidgetState.
KivoSheet {
    id: sheet
    objectName: "walletRearrangeSheet"
    property alias walletList: order.walletList
    readonly property alias sheetState: order
    readonly property string lang: LocalizationsScope.languageCode
    readonly property real rowPitch: 64

    height: Math.min(implicitHeight, 600, parent ? parent.height * 0.85 : 600)
    topPadding: 10
    onOpened: order.start()
    onClosed: order.closed()

    WalletRearrangeWidgetState { id: order }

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
            text: CatalogueText.get("ne8op1lo", sheet.lang)  // "Rearrange wallet sequence"
            textStyle: KivoTheme.titleMedium
        }
        KivoText {
            width: parent.width
            bottomPadding: 10
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: CatalogueText.get("aawrn8bq", sheet.lang)  // "Hold and drag to rearrange wallet sequence."
            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
        }
        Flickable {
            width: parent.width
            height: Math.min(scrolled.implicitHeight, 600 - 130)
            contentHeight: scrolled.implicitHeight
            clip: true
            interactive: !list.dragging
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: scrolled
                width: parent.width
                spacing: 12

                // The reorderable list: rows sit at their index; a held row follows the
                // pointer and lands where it is let go.
                Item {
                    id: list
                    objectName: "walletOrderList"
                    property bool dragging: false
                    width: parent.width
                    height: order.wallets.length * sheet.rowPitch
                    Repeater {
                        model: order.wallets
                        delegate: Rectangle {
                            id: card
                            required property var modelData
                            required property int index
                            objectName: "wallet_" + modelData.walletId
                            width: list.width
                            height: sheet.rowPitch - 8
                            y: index * sheet.rowPitch
                            z: held.drag.active ? 2 : 1
                            radius: 14
                            color: KivoTheme.primaryBackground
                            border.width: 1
                            border.color: held.drag.active ? KivoTheme.primary : KivoTheme.alternate
                            RowLayout {
                                anchors.fill: parent
                                anchors.leftMargin: 12
                                anchors.rightMargin: 12
                                spacing: 12
                                KivoIcon { name: "account_balance_wallet"; size: 22; color: KivoTheme.secondaryText }
                                KivoText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    text: card.modelData.name
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600})
                                }
                                KivoIcon { name: "drag_indicator"; size: 22; color: KivoTheme.secondaryText }
                            }
                            MouseArea {
                                id: held
                                anchors.fill: parent
                                drag.axis: Drag.YAxis
                                drag.minimumY: 0
                                drag.maximumY: list.height - card.height
                                onPressAndHold: { drag.target = card; list.dragging = true }
                                onReleased: {
                                    if (!drag.target) return
                                    drag.target = null
                                    list.dragging = false
                                    const last = order.wallets.length - 1
                                    const place = Math.max(0, Math.min(last, Math.round(card.y / sheet.rowPitch)))
                                    const from = card.index
                                    card.y = Qt.binding(function () { return card.index * sheet.rowPitch })
                                    if (place !== from) order.drop(from, place > from ? place + 1 : place)
                                }
                            }
                        }
                    }
                }

                // The archived section, only when there are archived wallets.
                RowLayout {
                    objectName: "archivedDivider"
                    visible: order.archivedRows.length > 0
                    width: parent.width
                    spacing: 8
                    Rectangle { Layout.fillWidth: true; height: 1; color: KivoTheme.alternate }
                    KivoText {
                        text: order.texts.archived + " (" + order.archivedRows.length + ")"
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    }
                    Rectangle { Layout.fillWidth: true; height: 1; color: KivoTheme.alternate }
                }
                Repeater {
                    model: order.archivedRows
                    delegate: ArchivedWalletCard {
                        required property var modelData
                        width: scrolled.width
                        objectName: "archivedWallet_" + modelData.walletId
                        name: modelData.name
                        busy: modelData.busy
                        buttonText: order.texts.unarchive
                        onUnarchiveTapped: order.unarchive(modelData.walletId)
                    }
                }
            }
        }
    }
}
