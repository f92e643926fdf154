import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// Stand-ins for the sheets that other features own, until they come: the period
// pickers (a step back or forward). Each calls the page state as the real sheet would.
KivoSheet {
    id: sheet
    property string kind: "picker"  // "picker"
    property TransactionWidgetState pageState

    ColumnLayout {
        width: parent.width
        spacing: 8
        // The arrows keep their places whatever the label's width: repeated taps land.
        Item {
            visible: sheet.kind === "picker"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(320, parent.width)
            Layout.preferredHeight: 48
            KivoIconButton {
                id: previousButton
                objectName: "pickerPrevious"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_left"
                action: function () { sheet.pageState._navigatePeriod(false) }
            }
            KivoText {
                objectName: "pickerLabel"
                anchors.left: previousButton.right
                anchors.right: nextButton.left
                anchors.verticalCenter: parent.verticalCenter
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                text: sheet.pageState ? sheet.pageState.periodValueText : ""
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                id: nextButton
                objectName: "pickerNext"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                iconName: "chevron_right"
                action: function () { sheet.pageState._navigatePeriod(true) }
            }
        }
    }
}
