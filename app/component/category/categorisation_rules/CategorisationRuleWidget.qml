import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// "Dovra's Memory": the add field, the rules oldest first (each edited in place or
// deleted) and the auto-update switch. Behaviour lives in CategorisationRuleSheetState.
Flickable {
    id: root
    objectName: "categorisationRuleSheet"
    required property CategorisationRuleSheetState sheetState
    property real maxHeight: 600
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, root.lang) }

    implicitHeight: Math.min(content.implicitHeight, maxHeight)
    contentHeight: content.implicitHeight
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Column {
        id: content
        width: root.width

        Item { width: 1; height: 12 }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }

        // Title and introduction.
        Column {
            x: 20
            width: parent.width - 40
            topPadding: 16
            spacing: 8
            KivoText {
                objectName: "memoryTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: CategorisationRuleTexts.memoryTitle(root.lang)
                textStyle: KivoTheme.headlineSmall
            }
            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: root.text("cxaqjujv")  // "Teach Dovra your rules so it sorts your transactions just the way you like."
                textStyle: KivoTheme.labelMedium
            }
        }

        // The add row, its error and the example.
        Column {
            x: 20
            width: parent.width - 40
            topPadding: 16
            RowLayout {
                width: parent.width
                spacing: 12
                TextArea {
                    id: addField
                    objectName: "ruleAddField"
                    Layout.fillWidth: true
                    wrapMode: TextEdit.Wrap
                    leftPadding: 44
                    rightPadding: 16
                    topPadding: 16
                    bottomPadding: 16
                    placeholderText: root.text("lfna4rme")  // "Enter your rule here..."
                    placeholderTextColor: KivoTheme.secondaryText
                    font.family: KivoTheme.bodyMedium.font.family
                    font.pixelSize: 14
                    color: KivoTheme.primaryText
                    text: root.sheetState.addText
                    onTextChanged: if (text !== root.sheetState.addText) root.sheetState.addText = text
                    background: Rectangle {
                        radius: 12
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: root.sheetState.addError.length > 0 ? "#FFFF5963"
                                      : (addField.activeFocus ? KivoTheme.primary : KivoTheme.alternate)
                        KivoIcon {
                            x: 16
                            y: 16
                            name: "lightbulb"; size: 20; color: KivoTheme.primary
                        }
                    }
                }
                FFButtonWidget {
                    objectName: "ruleAddButton"
                    Layout.alignment: Qt.AlignTop
                    iconName: "add"
                    iconSize: 24
                    iconColor: "white"
                    action: function () { return root.sheetState.add() }
                    options.width: 48
                    options.height: 48
                    options.borderRadius: 12
                    options.color: KivoTheme.primary
                    options.textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {fontSize: 0})
                }
            }
            KivoText {
                objectName: "ruleAddError"
                width: parent.width
                visible: text.length > 0
                topPadding: 4
                text: root.sheetState.addError
                textStyle: KivoTheme.bodySmall
                color: "#FFFF5963"
            }
            KivoText {
                x: 4
                width: parent.width - 4
                topPadding: 8
                wrapMode: Text.Wrap
                text: root.text("klrtf6ui")  // "Example:" and three example rules
                textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
            }
        }

        Item { width: 1; height: 16 }
        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }

        // The rules, the empty state, the loading spinner or the failure with its retry.
        Column {
            x: 20
            width: parent.width - 40
            topPadding: 12
            bottomPadding: 12
            spacing: 8

            Item {
                width: parent.width
                height: 56
                visible: root.sheetState.loading
                InlineLoadingWidget { anchors.centerIn: parent; size: 24 }
            }
            Column {
                objectName: "rulesLoadFailed"
                width: parent.width
                spacing: 8
                visible: !root.sheetState.loading && root.sheetState.loadFailed
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: CategorisationRuleTexts.loadFailed(root.lang)
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
                FFButtonWidget {
                    objectName: "rulesRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: CategorisationRuleTexts.retry(root.lang)
                    action: function () { root.sheetState.retry() }
                    options.height: 40
                    options.paddingHorizontal: 20
                    options.borderRadius: 12
                    options.color: KivoTheme.primary
                }
            }
            Column {
                objectName: "rulesEmpty"
                width: parent.width
                visible: !root.sheetState.loading && !root.sheetState.loadFailed && root.sheetState.rules.length === 0
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 56; height: 56; radius: 16
                    color: KivoTheme.primary100
                    KivoIcon { anchors.centerIn: parent; name: "rule"; size: 24; color: KivoTheme.primary }
                }
                Item { width: 1; height: 12 }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: root.text("categorisation_rules.empty_title")  // "No rules yet"
                    textStyle: KivoTheme.bodyMedium
                }
                Item { width: 1; height: 4 }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: root.text("categorisation_rules.empty_message")  // "Add a rule above to teach Dovra how to categorise your transactions."
                    textStyle: KivoTheme.labelSmall
                }
            }
            Repeater {
                model: !root.sheetState.loading && !root.sheetState.loadFailed ? root.sheetState.rules : []
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    readonly property bool editing: root.sheetState.editingRuleId === modelData.id
                    objectName: "rule_" + modelData.id
                    width: parent ? parent.width : 0
                    height: (editing ? editRow.implicitHeight : viewRow.implicitHeight) + 16
                    radius: 12
                    color: KivoTheme.lightGrey
                    border.width: editing ? 1 : 0
                    border.color: KivoTheme.primary300
                    Behavior on height { NumberAnimation { duration: 150 } }

                    RowLayout {
                        id: viewRow
                        visible: !chip.editing
                        x: 12; y: 8
                        width: chip.width - 20
                        spacing: 8
                        KivoText {
                            objectName: "ruleText"
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: chip.modelData.text
                            textStyle: KivoTheme.bodySmall
                        }
                        KivoIconButton {
                            objectName: "ruleEdit_" + chip.modelData.id
                            buttonSize: 32
                            borderRadius: 8
                            fillColor: KivoTheme.alternate
                            iconName: "edit"; iconSize: 16; iconColor: KivoTheme.secondaryText
                            action: function () {
                                root.sheetState.startEdit(chip.modelData.id)
                                Qt.callLater(function () { editField.forceActiveFocus() })
                            }
                        }
                        KivoIconButton {
                            objectName: "ruleDelete_" + chip.modelData.id
                            buttonSize: 32
                            borderRadius: 8
                            fillColor: KivoTheme.alternate
                            iconName: "close"; iconSize: 16; iconColor: KivoTheme.secondaryText
                            action: function () { return root.sheetState.remove(chip.modelData.id) }
                        }
                    }
                    RowLayout {
                        id: editRow
                        visible: chip.editing
                        x: 12; y: 8
                        width: chip.width - 20
                        spacing: 8
                        TextArea {
                            id: editField
                            objectName: "ruleEditField"
                            Layout.fillWidth: true
                            wrapMode: TextEdit.Wrap
                            topPadding: 4
                            bottomPadding: 4
                            leftPadding: 0
                            rightPadding: 0
                            font.family: KivoTheme.bodySmall.font.family
                            font.pixelSize: KivoTheme.bodySmall.fontSize
                            color: KivoTheme.primaryText
                            background: null
                            text: chip.editing ? root.sheetState.editText : ""
                            onTextChanged: if (chip.editing && text !== root.sheetState.editText) root.sheetState.editText = text
                        }
                        KivoIconButton {
                            objectName: "ruleSave"
                            Layout.alignment: Qt.AlignTop
                            buttonSize: 32
                            borderRadius: 8
                            fillColor: KivoTheme.primary
                            iconName: "check"; iconSize: 16; iconColor: "white"
                            action: function () { return root.sheetState.saveEdit() }
                        }
                        KivoIconButton {
                            objectName: "ruleCancel"
                            Layout.alignment: Qt.AlignTop
                            buttonSize: 32
                            borderRadius: 8
                            fillColor: KivoTheme.alternate
                            iconName: "close"; iconSize: 16; iconColor: KivoTheme.secondaryText
                            action: function () { root.sheetState.cancelEdit() }
                        }
                    }
                }
            }
        }

        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }

        // The auto-update switch.
        RowLayout {
            x: 20
            width: parent.width - 40
            height: implicitHeight + 36
            spacing: 12
            Column {
                Layout.fillWidth: true
                Layout.topMargin: 12
                spacing: 4
                KivoText {
                    width: parent.width
                    text: CategorisationRuleTexts.autoUpdateTitle(root.lang)
                    textStyle: KivoTheme.bodyMedium
                }
                KivoText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: CategorisationRuleTexts.autoUpdateSubtitle(root.lang)
                    textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
                }
            }
            KivoSwitch {
                objectName: "autoUpdateSwitch"
                Layout.topMargin: 12
                checked: root.sheetState.autoUpdate
                onToggled: root.sheetState.autoUpdate = checked
            }
        }
    }
}
