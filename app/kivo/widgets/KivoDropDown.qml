import QtQuick
import QtQuick.Controls.Basic
import Dovra

// One choice among `options`, held in `controller`. `changed` runs after the
// controller holds the new value, whether the menu or the page set it.
ComboBox {
    id: root
    property FormFieldController controller: null
    property var options: []
    property var optionLabels: []
    property kivoTextStyle textStyle: KivoTheme.bodyMedium
    property string hintText
    property string iconName: "keyboard_arrow_down"
    property color fillColor: KivoTheme.secondaryBackground
    property color borderColor: KivoTheme.alternate
    property real borderWidth: 1
    property real marginHorizontal: 12
    signal changed(var value)

    readonly property var labels: DropDownChoices.labels(options, optionLabels)
    model: labels
    currentIndex: controller ? DropDownChoices.indexOf(options, controller.value) : -1
    implicitHeight: 48
    leftPadding: marginHorizontal
    rightPadding: marginHorizontal + 24

    onActivated: function (index) { if (controller) controller.value = options[index] }
    // A new model (the labels in another language) puts a ComboBox back on its first
    // entry: keep showing the controller's value.
    onModelChanged: currentIndex = Qt.binding(function () {
        return root.controller ? DropDownChoices.indexOf(root.options, root.controller.value) : -1
    })
    Connections {
        target: root.controller
        function onValueChanged() { root.changed(root.controller.value) }
    }

    contentItem: KivoText {
        objectName: "dropDownText"
        text: root.currentIndex >= 0 ? root.labels[root.currentIndex] : root.hintText
        textStyle: root.textStyle
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        maximumLineCount: 1
    }
    indicator: KivoIcon {
        x: root.width - width - root.marginHorizontal
        anchors.verticalCenter: parent.verticalCenter
        name: root.iconName
        size: 24
        color: KivoTheme.secondaryText
    }
    background: Rectangle {
        radius: 12
        color: root.fillColor
        border.color: root.borderColor
        border.width: root.borderWidth
    }
    delegate: ItemDelegate {
        width: root.width
        height: 48
        padding: 0
        leftPadding: root.marginHorizontal
        rightPadding: root.marginHorizontal
        contentItem: KivoText { text: modelData; textStyle: root.textStyle; verticalAlignment: Text.AlignVCenter }
        background: Rectangle { color: highlighted ? KivoTheme.primary100 : "transparent" }
        highlighted: root.highlightedIndex === index
    }
    popup: Popup {
        y: root.height
        width: root.width
        padding: 0
        implicitHeight: Math.min(contentItem.implicitHeight, 300)
        contentItem: ListView {
            clip: true
            implicitHeight: contentHeight
            model: root.popup.visible ? root.delegateModel : null
        }
        background: Rectangle {
            radius: 12
            color: root.fillColor
            border.width: 1
            border.color: root.borderColor.a > 0 ? root.borderColor : KivoTheme.alternate
        }
    }
}
