import QtQuick
import Dovra

// The one-off goal detail page: the shared detail page with the one-off chip, "saved"
// under the ring and the goal's date pills.
Item {
    id: page
    objectName: "savingsDetailOneOffPage"
    property RoutePageEntry routePage
    property var savings: ({})
    readonly property alias pageState: detail
    readonly property alias deleteDialog: frame.deleteDialog

    SavingsDetailOneOffWidgetState {
        id: detail
        savings: page.savings
        routePage: page.routePage
    }
    SavingsDetailPage {
        id: frame
        anchors.fill: parent
        detail: detail
        chipIcon: "flag"
        chipText: frame.text("savings.one_off")
        ringCaption: frame.text("savings_detail_one_off.saved_ring_label")
        emptyTitleKey: "js993nlq"

        // The goal's dates.
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: detail.pills
                delegate: Rectangle {
                    required property var modelData
                    objectName: "pill_" + modelData.icon
                    width: pillRow.implicitWidth + 20
                    height: 32
                    radius: 16
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    Row {
                        id: pillRow
                        anchors.centerIn: parent
                        spacing: 4
                        KivoIcon { name: modelData.icon; size: 15; color: KivoTheme.secondaryText; anchors.verticalCenter: parent.verticalCenter }
                        KivoText { text: modelData.label + modelData.value; textStyle: KivoTheme.bodySmall }
                    }
                }
            }
        }
    }
    Keys.onEscapePressed: detail.close()
    Component.onCompleted: Qt.callLater(detail.start)
}
