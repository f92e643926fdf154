import QtQuick
import QtQuick.Layouts
import Dovra

// The skeleton of the dashboard while its rows have not arrived: grey blocks in the
// dashboard's shape under an endless white shimmer.
Item {
    id: root
    objectName: "loadingCardWidget"
    LoadingCardModel {}
    implicitHeight: column.implicitHeight

    component Block: Rectangle {
        radius: 12
        color: KivoTheme.lightGrey
    }

    ColumnLayout {
        id: column
        width: root.width
        spacing: 0
        Block { objectName: "loadingBlock"; Layout.fillWidth: true; Layout.preferredHeight: 165 }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 20
            spacing: 12
            Block { objectName: "loadingSmallBlock"; Layout.preferredWidth: 72; Layout.preferredHeight: 28 }
            Block { objectName: "loadingSmallBlock"; Layout.preferredWidth: 72; Layout.preferredHeight: 28 }
        }
        Repeater {
            model: 3
            delegate: Block {
                objectName: "loadingBlock"
                Layout.fillWidth: true
                Layout.topMargin: index === 0 ? 20 : 12
                Layout.preferredHeight: 64
                required property int index
            }
        }
    }

    // The shimmer: a tilted band of white at half opacity crossing the column.
    KivoShimmerBand {
        anchors.fill: column
        NumberAnimation on progress {
            from: 0
            to: 1
            duration: 800
            easing.type: Easing.InOutQuad
            loops: Animation.Infinite
        }
    }
}
