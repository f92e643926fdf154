import QtQuick
import Dovra

// One type's suggestions on the category step: a message where there is one, the
// heading, a hint where there is one, the chips in wrapping rows and "Add new". It
// slides down into place and fades in after `delay` when the page opens.
Column {
    id: section
    required property string kind
    property int delay: 0
    property string message
    property string heading
    property string hint
    property string addText
    property var chips: []
    signal toggled(int index)
    signal addRequested()
    spacing: 10
    opacity: 0
    transform: Translate { id: slide; y: -15 }

    KivoText {
        objectName: section.kind.toLowerCase() + "Message"
        visible: section.message.length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: section.message
        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.error})
    }
    KivoText { text: section.heading; textStyle: KivoTheme.titleSmall }
    KivoText {
        visible: section.hint.length > 0
        width: parent.width
        wrapMode: Text.WordWrap
        text: section.hint
        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
    }
    Flow {
        width: parent.width
        spacing: 8
        Repeater {
            model: section.chips
            delegate: CategorySuggestionChip {
                required property var modelData
                objectName: section.kind.toLowerCase() + "Chip_" + modelData.index
                title: modelData.title
                iconUrl: modelData.iconUrl
                selected: modelData.selected
                removable: false
                onToggled: section.toggled(modelData.index)
            }
        }
    }
    FFButtonWidget {
        objectName: "add" + section.kind + "Category"
        text: section.addText
        iconName: "add"
        showLoadingIndicator: false
        activeFocusOnTab: true
        options.height: 36
        options.borderRadius: 18
        options.color: KivoTheme.secondaryBackground
        options.paddingHorizontal: 14
        options.textStyle: TextStyleHelper.override(KivoTheme.labelLarge, {color: KivoTheme.primary})
        iconColor: KivoTheme.primary
        action: function () { section.addRequested() }
    }

    SequentialAnimation {
        running: true
        PauseAnimation { duration: ReduceMotion.enabled ? 0 : section.delay }
        ParallelAnimation {
            NumberAnimation { target: section; property: "opacity"; to: 1; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
            NumberAnimation { target: slide; property: "y"; to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.InOutQuad }
        }
    }
}
