import QtQuick
import QtQuick.Controls
import Dovra

// The card asking where an entry the assistant could not file should go: the assistant
// beside its message, the wallet's categories of the entry's type, and "Add new".
Rectangle {
    id: card
    objectName: "uncategorisedSheet"
    required property UncategorisedCategorySelectionWidgetState sheetState
    property real maxHeight: 600
    property real availableWidth: 440

    function text(key) { return CatalogueText.get(key, LocalizationsScope.languageCode) }

    width: Math.min(440, availableWidth)
    height: Math.min(maxHeight, content.implicitHeight + 40)
    radius: 24
    color: KivoTheme.secondaryBackground
    clip: true

    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: content.implicitHeight
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: content
            width: parent.width
            spacing: 16

            Row {
                spacing: 8
                DovraPersonalityWidget { anchors.bottom: parent.bottom }
                Column {
                    spacing: 6
                    anchors.bottom: parent.bottom
                    Rectangle {
                        width: Math.min(bubbleText.implicitWidth + 24, card.availableWidth * 0.6, content.width - 108)
                        height: bubbleText.implicitHeight + 20
                        radius: 16
                        color: KivoTheme.primaryBackground
                        KivoText {
                            id: bubbleText
                            objectName: "uncategorisedMessage"
                            anchors { fill: parent; margins: 10; leftMargin: 12; rightMargin: 12 }
                            wrapMode: Text.WordWrap
                            textFormat: Text.StyledText
                            textStyle: KivoTheme.bodyMedium
                            // "Sorry, I can't find a suitable category for " <item> " to choose from. Please select from your category below."
                            text: card.text("6y4h6eue") + "<b>" + card.sheetState.item + "</b>" + card.text("o2i1ff86")
                        }
                    }
                    KivoText {
                        objectName: "keepUncategorised"
                        anchors.right: parent.right
                        text: card.text("c6zjvd1j")  // "Keep as uncategorised"
                        textStyle: KivoTheme.bodySmall
                        color: KivoTheme.primary
                        font.underline: true
                        TapHandler { onTapped: card.sheetState.keepUncategorised() }
                    }
                }
            }

            KivoText {
                objectName: "uncategorisedError"
                visible: card.sheetState.errorText !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                text: card.sheetState.errorText
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.error
            }

            Grid {
                id: grid
                objectName: "uncategorisedGrid"
                visible: card.sheetState.type === "Expense" || card.sheetState.type === "Income"
                columns: 3
                columnSpacing: 24
                rowSpacing: 24
                readonly property real cellWidth: (content.width - 2 * columnSpacing) / 3
                Repeater {
                    model: grid.visible ? card.sheetState.categories : []
                    delegate: Item {
                        objectName: "uncategorisedCell" + index
                        width: grid.cellWidth
                        height: grid.cellWidth / 1.3
                        Column {
                            anchors.centerIn: parent
                            spacing: 6
                            Rectangle {
                                anchors.horizontalCenter: parent.horizontalCenter
                                width: 40
                                height: 40
                                radius: 20
                                color: KivoTheme.primary100
                                Image {
                                    anchors.centerIn: parent
                                    width: 28
                                    height: 28
                                    source: modelData.iconImageUrl
                                    fillMode: Image.PreserveAspectFit
                                    asynchronous: true
                                }
                            }
                            KivoText {
                                width: grid.cellWidth
                                horizontalAlignment: Text.AlignHCenter
                                elide: Text.ElideRight
                                text: modelData.title
                                textStyle: KivoTheme.bodySmall
                            }
                        }
                        TapHandler { onTapped: card.sheetState.chooseCategory(index) }
                    }
                }
            }

            FFButtonWidget {
                objectName: "uncategorisedAddNew"
                width: parent.width
                text: card.text("702gt563")  // "Add new"
                iconName: "add"
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: card.sheetState.hasNetworkConnection ? function () { createSheet.open() } : null
            }
        }
    }

    CreateCategoryDuringSelectionWidget {
        id: createSheet
        type: card.sheetState.type
        created: function (title, iconUrl) { return card.sheetState.createCategory(title, iconUrl) }
    }
}
