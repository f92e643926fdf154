import QtQuick
import QtQuick.Controls
import Dovra

// The choice of how a new budget is made, anchored above the add button over a dimmed
// page: with the assistant ("ai") or by hand ("manual"). Tapping outside closes it
// with no choice.
Popup {
    id: option
    objectName: "createBudgetOption"
    CreateBudgetOptionModel {}
    readonly property string language: LocalizationsScope.languageCode
    signal chosen(string choice)

    width: 260
    padding: 0
    modal: true
    dim: true
    closePolicy: Popup.CloseOnPressOutside | Popup.CloseOnEscape
    Overlay.modal: Rectangle { color: "#66000000" }

    enter: Transition {
        ParallelAnimation {
            NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 600; easing.type: Easing.InOutQuad }
            NumberAnimation { property: "y"; from: option.y - 10; to: option.y; duration: 600; easing.type: Easing.InOutQuad }
        }
    }

    function choose(choice) {
        close()
        chosen(choice)
    }

    background: Rectangle {
        radius: 16
        color: KivoTheme.secondaryBackground
        border.color: KivoTheme.alternate
    }
    contentItem: Column {
        Repeater {
            model: [
                {key: "c6f6qrz2", icon: "smart_toy", result: "ai"},     // Budget with AI
                {key: "1rpmla5o", icon: "edit", result: "manual"}       // Add manually
            ]
            delegate: Item {
                required property var modelData
                objectName: "createBudgetOption_" + modelData.result
                width: option.width
                height: 52
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 16
                    spacing: 12
                    KivoIcon { name: modelData.icon; size: 22; color: KivoTheme.primary; anchors.verticalCenter: parent.verticalCenter }
                    KivoText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: CatalogueText.get(modelData.key, option.language)
                        textStyle: KivoTheme.bodyLarge
                    }
                }
                TapHandler { onTapped: option.choose(parent.modelData.result) }
            }
        }
    }
}
