import QtQuick
import QtQuick.Shapes
import Dovra

// A recorded expense as the app shows it: the "recorded" line with the date, then the
// category badge, the category with its note, and the amount. Every text is one line.
Rectangle {
    id: root
    property string label
    property string emoji
    property string category
    property string note
    property string amount
    property string date

    width: parent ? parent.width : 0
    height: body.height + 24
    radius: 16
    color: KivoTheme.secondaryBackground
    border.width: 1
    border.color: KivoTheme.alternate

    Rectangle {
        z: -1
        x: 0; y: 1
        width: root.width; height: root.height
        radius: root.radius
        color: Qt.rgba(0, 0, 0, 0.04)
    }

    Column {
        id: body
        x: 12; y: 12
        width: root.width - 24
        spacing: 8

        Row {
            width: parent.width
            spacing: 8
            KivoText {
                width: parent.width - dateText.width - 8
                text: root.label
                textStyle: KivoTheme.bodyMedium
                elide: Text.ElideRight
                maximumLineCount: 1
            }
            KivoText {
                id: dateText
                objectName: "introRecordedDate"
                width: Math.min(128, implicitWidth)
                text: root.date
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                maximumLineCount: 1
            }
        }

        Row {
            width: parent.width
            spacing: 10

            Item {
                width: 50; height: 50
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: LinearGradient {
                            x1: 0; y1: 0; x2: 50; y2: 50
                            GradientStop { position: 0; color: KivoTheme.primary300 }
                            GradientStop { position: 1; color: KivoTheme.secondaryBackground }
                        }
                        PathAngleArc { centerX: 25; centerY: 25; radiusX: 25; radiusY: 25; startAngle: 0; sweepAngle: 360 }
                    }
                }
                Text {
                    anchors.centerIn: parent
                    text: root.emoji
                    font.pixelSize: 24
                }
            }
            Column {
                width: parent.width - 60 - amountText.width - 10
                anchors.verticalCenter: parent.verticalCenter
                KivoText {
                    objectName: "introRecordedCategory"
                    width: parent.width
                    text: root.category
                    textStyle: KivoTheme.bodyLarge
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
                KivoText {
                    objectName: "introRecordedNote"
                    width: parent.width
                    text: root.note
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            KivoText {
                id: amountText
                objectName: "introRecordedAmount"
                anchors.verticalCenter: parent.verticalCenter
                text: root.amount
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600})
                maximumLineCount: 1
            }
        }
    }
}
