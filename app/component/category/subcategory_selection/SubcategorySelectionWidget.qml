import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The subcategory picker sheet: the heading, the category's subcategories, the add
// field with its error line, and "Add subcategory". A new picker state is made each
// time the sheet opens. Behaviour lives in SubcategorySelectionWidgetState.
KivoSheet {
    id: sheet
    objectName: "subcategorySheet"
    property var categoryId: 0
    property int saveTimeLimitMs: 10000
    readonly property SubcategorySelectionWidgetState pickerState: loader.item ? loader.item.pickerState : null
    readonly property string lang: LocalizationsScope.languageCode
    // For QML openers: {id, title}.
    signal subcategorySelected(var subcategory)
    signal pickerCreated(SubcategorySelectionWidgetState picker)

    function text(key) { return CatalogueText.get(key, sheet.lang) }

    radius: 24
    topPadding: 12
    bottomPadding: 24
    height: Math.min(implicitHeight, 600, parent ? parent.height * 0.85 : 600)

    Loader {
        id: loader
        width: parent.width
        active: sheet.visible
        sourceComponent: Item {
            id: body
            readonly property alias pickerState: picker
            width: loader.width
            implicitHeight: picker.loaded ? content.implicitHeight : 48

            SubcategorySelectionWidgetState {
                id: picker
                categoryId: sheet.categoryId
                saveTimeLimitMs: sheet.saveTimeLimitMs
                onSubcategorySelected: function (subcategory) { sheet.subcategorySelected(subcategory) }
                onCloseRequested: sheet.close()
                Component.onCompleted: sheet.pickerCreated(picker)
            }

            InlineLoadingWidget {
                objectName: "subcategoryLoading"
                anchors.centerIn: parent
                visible: !picker.loaded && !picker.loadFailed
                size: 24
            }
            Column {
                objectName: "subcategoryLoadFailed"
                anchors.centerIn: parent
                visible: !picker.loaded && picker.loadFailed
                spacing: 8
                KivoText {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: picker.loadFailedText(sheet.lang)
                    textStyle: KivoTheme.bodyMedium
                }
                KivoText {
                    objectName: "subcategoryRetry"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: picker.retryText(sheet.lang)
                    textStyle: KivoTheme.labelLarge
                    color: KivoTheme.primary
                    TapHandler { onTapped: picker.refresh() }
                }
            }

            Column {
                id: content
                visible: picker.loaded
                width: parent.width
                spacing: 0

                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 4; radius: 2
                    color: KivoTheme.alternate
                }
                Item { width: 1; height: 16 }
                KivoText {
                    objectName: "subcategorySheetHeading"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: sheet.text("l8i49qgz")  // "Subcategory"
                    textStyle: KivoTheme.titleMedium
                    font.weight: Font.DemiBold
                }
                Item { width: 1; height: 12 }

                ListView {
                    id: list
                    objectName: "subcategoryList"
                    visible: count > 0
                    width: parent.width
                    height: visible ? Math.min(contentHeight, 300) : 0
                    clip: true
                    spacing: 8
                    interactive: contentHeight > height
                    boundsBehavior: Flickable.StopAtBounds
                    model: picker.subcategories
                    delegate: Rectangle {
                        required property var modelData
                        required property int index
                        objectName: "subcategoryChoice_" + index
                        width: list.width
                        height: 48
                        radius: 16
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        KivoText {
                            anchors.verticalCenter: parent.verticalCenter
                            anchors.left: parent.left
                            anchors.right: parent.right
                            anchors.leftMargin: 16
                            anchors.rightMargin: 16
                            text: modelData.title
                            textStyle: KivoTheme.bodyLarge
                            elide: Text.ElideRight
                        }
                        TapHandler { onTapped: picker.tapRow(index) }
                    }
                }

                Item { width: 1; height: picker.addingSubcategory ? 4 : 0 }
                Rectangle {
                    objectName: "subcategoryInputBox"
                    visible: picker.addingSubcategory
                    width: parent.width
                    height: 48
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: picker.titleError !== "" ? KivoTheme.error : KivoTheme.alternate
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 12
                        anchors.rightMargin: 4
                        TextField {
                            id: field
                            objectName: "subcategoryField"
                            Layout.fillWidth: true
                            placeholderText: sheet.text("cyzougqj")  // "Enter new subcategory..."
                            placeholderTextColor: KivoTheme.secondaryText
                            color: KivoTheme.primaryText
                            background: Item {}
                            onTextEdited: picker.text = text
                            // The state clears the text after a save.
                            Connections {
                                target: picker
                                function onFieldChanged() { if (field.text !== picker.text) field.text = picker.text }
                            }
                            onVisibleChanged: if (visible) forceActiveFocus()
                            onAccepted: picker.save()
                        }
                        KivoIconButton {
                            objectName: "subcategorySave"
                            iconName: "save"
                            iconColor: KivoTheme.primary
                            action: function () { picker.save() }
                        }
                    }
                }
                KivoText {
                    objectName: "subcategoryTitleError"
                    visible: picker.titleError !== ""
                    width: parent.width
                    topPadding: 4
                    text: picker.titleError
                    textStyle: KivoTheme.bodySmall
                    color: KivoTheme.error
                }
                Item { width: 1; height: picker.errorMessage !== "" ? 8 : 0 }
                Row {
                    objectName: "subcategoryErrorLine"
                    visible: picker.errorMessage !== ""
                    width: parent.width
                    spacing: 6
                    KivoIcon { name: picker.offlineError ? "wifi_off" : "error_outline"; size: 16; color: KivoTheme.error }
                    KivoText {
                        objectName: "subcategoryErrorText"
                        width: parent.width - 22
                        wrapMode: Text.Wrap
                        text: picker.errorMessage
                        textStyle: KivoTheme.bodySmall
                        color: KivoTheme.error
                    }
                }
                KivoText {
                    objectName: "noSubcategoryText"
                    visible: list.count === 0 && !picker.addingSubcategory
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: sheet.text("y46ua9ac")  // "There is no subcategory in this category yet."
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                }
                Item { width: 1; height: 20; visible: picker.canAdd }
                FFButtonWidget {
                    objectName: "addSubcategoryButton"
                    visible: picker.canAdd
                    width: parent.width
                    text: sheet.text("3wgoqpby")  // "Add subcategory"
                    iconName: "add"
                    options.height: 50
                    options.borderRadius: 12
                    options.color: KivoTheme.primary
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                    action: function () { picker.openAddField() }
                }
            }
        }
    }
}
