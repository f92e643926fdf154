import QtQuick
import QtQuick.Layouts
import Dovra

// One box per credit card under the wallet cards: the due date's badge, what is owed
// or "Paid off", the status with the credit still available, and Pay.
ColumnLayout {
    id: summary
    objectName: "creditCardSummary"
    required property CreditCardSummaryWidgetState summaryState

    spacing: 8
    visible: summaryState.cards.length > 0

    Repeater {
        model: summary.summaryState.cards
        delegate: Item {
            id: slot
            required property var modelData
            required property int index
            objectName: "creditCardBox_" + index
            Layout.fillWidth: true
            Layout.preferredHeight: box.height

            KivoShadow { target: box; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
            Rectangle {
                id: box
                objectName: "creditCardBorder_" + slot.index
                readonly property string borderKind: slot.modelData.border
                width: parent.width
                height: Math.max(72, row.implicitHeight + 24)
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: borderKind === "normal" ? 1 : 1.5
                border.color: borderKind === "error" ? KivoTheme.error
                            : borderKind === "warning" ? KivoTheme.warning
                                                       : KivoTheme.alternate
                RowLayout {
                    id: row
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 12 }
                    spacing: 12
                    Rectangle {
                        objectName: "creditCardBadge"
                        visible: slot.modelData.hasBadge
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 48
                        radius: 12
                        color: KivoTheme.primaryBackground
                        Column {
                            anchors.centerIn: parent
                            KivoText {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 40
                                horizontalAlignment: Text.AlignHCenter
                                fontSizeMode: Text.HorizontalFit
                                minimumPixelSize: 8
                                text: slot.modelData.month
                                textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
                            }
                            KivoText {
                                objectName: "creditCardDueDay"
                                anchors.horizontalCenter: parent.horizontalCenter
                                text: slot.modelData.day
                                textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {
                                    fontWeight: 600, color: slot.modelData.settled ? KivoTheme.secondaryText : KivoTheme.primaryText})
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        KivoText {
                            visible: slot.modelData.showName
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: slot.modelData.name
                            textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
                        }
                        KivoText {
                            objectName: "creditCardMain"
                            Layout.fillWidth: true
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            text: slot.modelData.mainText
                            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
                        }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            KivoIcon {
                                objectName: "creditCardSettledIcon"
                                visible: slot.modelData.settled
                                name: "check_circle"
                                size: 14
                                color: KivoTheme.success
                            }
                            KivoText {
                                objectName: "creditCardStatus"
                                Layout.fillWidth: true
                                elide: Text.ElideRight
                                maximumLineCount: 1
                                text: slot.modelData.statusText
                                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                            }
                        }
                    }
                    Rectangle {
                        objectName: "creditCardPay_" + slot.index
                        visible: slot.modelData.showPay
                        Layout.preferredHeight: 40
                        Layout.preferredWidth: Math.max(64, payLabel.implicitWidth + 28)
                        radius: 16
                        color: KivoTheme.lightGrey
                        KivoText {
                            id: payLabel
                            visible: !slot.modelData.paying
                            anchors.centerIn: parent
                            text: summary.summaryState.payText
                            textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {fontWeight: 600})
                        }
                        KivoSpinner {
                            visible: slot.modelData.paying
                            anchors.centerIn: parent
                            width: 20; height: 20
                            color: KivoTheme.primary
                        }
                        MouseArea { anchors.fill: parent; onClicked: summary.summaryState.payCard(slot.index) }
                    }
                }
            }
        }
    }
}
