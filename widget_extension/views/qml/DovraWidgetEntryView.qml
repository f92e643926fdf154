import QtQuick
import QtQuick.Layouts

// The wallet summary: the signed-out message, or the small or medium layout.
Item {
    id: view
    property var model: ({})
    readonly property var colors: model.colors || ({})

    WidgetMessage {
        visible: view.model.layout === "signedOut"
        margin: 16
        size: 14
        color: view.colors.secondary || "gray"
        text: view.model.message || ""
    }

    ColumnLayout {
        id: header
        visible: view.model.layout !== "signedOut"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 0
        FitText { text: view.model.walletLabel || ""; size: 14; font.bold: true; color: view.colors.primary || "black"; Layout.fillWidth: true }
        FitText { text: view.model.periodLabel || ""; size: 11; color: view.colors.tertiary || "gray"; Layout.fillWidth: true }
    }

    ColumnLayout {
        visible: view.model.layout === "small"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; margins: 16; topMargin: 0 }
        spacing: 1
        Item { Layout.fillHeight: true }
        Text { text: view.model.balanceLabel || ""; font.pixelSize: 12; color: view.colors.secondary || "gray" }
        FitText {
            objectName: "smallBalance"
            text: view.model.balance || ""; size: 18; minimumScale: 0.6; font.bold: true
            color: view.colors.primary || "black"; Layout.fillWidth: true
        }
        Item { Layout.fillHeight: true }
        AmountRow {
            label: view.model.incomeLabel || ""; amount: view.model.income || ""
            labelSize: 10; amountSize: 12; labelColor: view.colors.secondary || "gray"
            amountColor: view.colors.income || "green"; Layout.fillWidth: true
        }
        AmountRow {
            label: view.model.expenseLabel || ""; amount: view.model.expense || ""
            labelSize: 10; amountSize: 12; labelColor: view.colors.secondary || "gray"
            amountColor: view.colors.expense || "red"; Layout.fillWidth: true
        }
    }

    ColumnLayout {
        visible: view.model.layout === "medium"
        anchors { left: parent.left; right: parent.right; top: header.bottom; margins: 16; topMargin: 4 }
        spacing: 2
        AmountRow {
            label: view.model.incomeLabel || ""; amount: view.model.income || ""
            labelColor: view.colors.secondary || "gray"; amountColor: view.colors.income || "green"
            Layout.fillWidth: true
        }
        AmountRow {
            label: view.model.expenseLabel || ""; amount: view.model.expense || ""
            labelColor: view.colors.secondary || "gray"; amountColor: view.colors.expense || "red"
            Layout.fillWidth: true
        }
        Rectangle { height: 1; color: view.colors.divider || "lightgray"; Layout.fillWidth: true; Layout.topMargin: 2; Layout.bottomMargin: 2 }
        AmountRow {
            objectName: "mediumBalance"
            label: view.model.balanceLabel || ""; amount: view.model.balance || ""
            labelSize: 13; amountSize: 16; labelColor: view.colors.primary || "black"
            amountColor: view.colors.primary || "black"; Layout.fillWidth: true
        }
    }
    // The last update, at the trailing edge of the bottom.
    Column {
        visible: view.model.layout === "medium"
        anchors { right: parent.right; bottom: parent.bottom; margins: 12; rightMargin: 16 }
        Text { anchors.right: parent.right; text: view.model.updatedLabel || ""; font.pixelSize: 9; color: view.colors.muted || "gray" }
        Text { anchors.right: parent.right; text: view.model.updatedTime || ""; font.pixelSize: 9; color: view.colors.muted || "gray" }
    }
}
