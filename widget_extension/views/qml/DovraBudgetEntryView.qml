import QtQuick
import QtQuick.Layouts

// The budget widget: a message, the primary budget (small) or up to three rows (medium).
Item {
    id: view
    property var model: ({})
    readonly property var colors: model.colors || ({})
    readonly property var rows: model.rows || []
    readonly property var primary: rows.length > 0 ? rows[0] : ({})

    WidgetMessage {
        visible: view.model.layout === "message"
        margin: 16
        size: 14
        color: view.colors.secondary || "gray"
        text: view.model.message || ""
    }

    ColumnLayout {
        visible: view.model.layout === "small"
        anchors { fill: parent; margins: 16 }
        spacing: 1
        FitText { text: view.primary.title || ""; size: 13; font.bold: true; color: view.colors.primary || "black"; Layout.fillWidth: true }
        FitText { text: view.primary.subtitle || ""; size: 11; minimumScale: 0.8; font.weight: Font.Medium; color: view.colors.secondary || "gray"; Layout.fillWidth: true }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 6 }
        Text { text: view.primary.caption || ""; font.pixelSize: 11; color: view.colors.secondary || "gray" }
        FitText { text: view.primary.amount || ""; size: 22; minimumScale: 0.5; font.bold: true; color: view.primary.amountColor || "black"; Layout.fillWidth: true }
        Item { Layout.fillHeight: true; Layout.minimumHeight: 6 }
        BudgetProgressBar {
            height: 6; Layout.fillWidth: true
            color: view.colors.track || "lightgray"
            fraction: view.primary.barFraction || 0; fillColor: view.primary.barColor || "teal"
        }
        FitText { text: view.primary.spentLine || ""; size: 10; minimumScale: 0.7; color: view.colors.muted || "gray"; Layout.fillWidth: true; Layout.topMargin: 3 }
        FitText { visible: text !== ""; text: view.model.stale || ""; size: 9; minimumScale: 0.7; color: view.colors.muted || "gray"; Layout.fillWidth: true }
    }

    ColumnLayout {
        visible: view.model.layout === "medium"
        anchors { fill: parent; margins: 16 }
        spacing: 0
        Item {
            Layout.fillWidth: true
            Layout.bottomMargin: 8
            implicitHeight: heading.implicitHeight
            Text { id: heading; text: view.model.title || ""; font.pixelSize: 13; font.bold: true; color: view.colors.primary || "black" }
            Text {
                anchors { right: parent.right; baseline: heading.baseline }
                text: view.model.updatedTime || ""
                font.pixelSize: 9
                color: view.colors.muted || "gray"
            }
        }
        Repeater {
            model: view.model.layout === "medium" ? view.rows : []
            delegate: ColumnLayout {
                required property var modelData
                required property int index
                spacing: 3
                Layout.fillWidth: true
                Layout.bottomMargin: index < view.rows.length - 1 ? 8 : 0
                RowLayout {
                    spacing: 6
                    Layout.fillWidth: true
                    FitText { text: modelData.title; size: 12; font.weight: Font.DemiBold; color: view.colors.primary || "black"; Layout.fillWidth: true; Layout.minimumWidth: 40 }
                    FitText { text: modelData.amount; size: 13; minimumScale: 0.7; font.bold: true; color: modelData.amountColor; horizontalAlignment: Text.AlignRight; Layout.maximumWidth: 120 }
                    Text { text: modelData.caption; font.pixelSize: 9; color: view.colors.secondary || "gray"; Layout.minimumWidth: implicitWidth }
                }
                BudgetProgressBar {
                    height: 5; Layout.fillWidth: true
                    color: view.colors.track || "lightgray"
                    fraction: modelData.barFraction; fillColor: modelData.barColor
                }
            }
        }
        Item { Layout.fillHeight: true }
        FitText { visible: text !== ""; text: view.model.stale || ""; size: 9; minimumScale: 0.7; color: view.colors.muted || "gray"; Layout.fillWidth: true }
    }
}
