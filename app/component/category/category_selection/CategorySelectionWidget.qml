import QtQuick
import QtQuick.Controls
import Dovra

// The category picker sheet: the heading, in budget mode the coverage hint, the grid
// of categories and "Add category". A new picker state is made each time the sheet
// opens, so nothing of an earlier opening stays. Behaviour lives in
// CategorySelectionWidgetState; C++ openers configure it on pickerCreated.
KivoSheet {
    id: sheet
    objectName: "categorySheet"
    property string categoryType: "Expense"
    readonly property CategorySelectionWidgetState pickerState: loader.item ? loader.item.pickerState : null
    readonly property string lang: LocalizationsScope.languageCode
    // For QML openers: {title, id, type, iconImageUrl}.
    signal categorySelected(var category)
    signal pickerCreated(CategorySelectionWidgetState picker)

    radius: 24
    topPadding: 12
    bottomPadding: 24
    height: Math.min(implicitHeight, 600, parent ? parent.height * 0.85 : 600)

    Loader {
        id: loader
        width: parent.width
        active: sheet.visible
        sourceComponent: Column {
            id: body
            readonly property alias pickerState: picker
            width: loader.width
            spacing: 0

            CategorySelectionWidgetState {
                id: picker
                categoryType: sheet.categoryType
                onCategorySelected: function (category) { sheet.categorySelected(category) }
                onCloseRequested: sheet.close()
                Component.onCompleted: sheet.pickerCreated(picker)
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 40; height: 4; radius: 2
                color: KivoTheme.alternate
            }
            Item { width: 1; height: 16 }
            KivoText {
                objectName: "categorySheetHeading"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: CatalogueText.get("b8klchhy", sheet.lang)  // "Category"
                textStyle: KivoTheme.titleMedium
                font.weight: Font.DemiBold
            }
            Item { width: 1; height: picker.showCoverage ? 4 : 12 }
            KivoText {
                objectName: "coverageHint"
                visible: picker.showCoverage
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: picker.coverageHint
                textStyle: KivoTheme.bodySmall
                color: KivoTheme.secondaryText
            }
            Item { width: 1; height: picker.showCoverage ? 12 : 0 }

            GridView {
                id: grid
                objectName: "categoryGrid"
                readonly property int columns: Math.max(1, Math.ceil((width + 12) / (130 + 12)))
                readonly property real roomLeft: 600 - 12 - 24 - 16 - 4 - 70 - 70 - (picker.showCoverage ? 40 : 0)
                visible: picker.budgetMode || picker.categoryType === "Expense" || picker.categoryType === "Income"
                width: parent.width + 12
                height: visible ? Math.min(contentHeight, Math.max(96, roomLeft)) : 0
                clip: true
                interactive: contentHeight > height
                boundsBehavior: Flickable.StopAtBounds
                cellWidth: width / columns
                cellHeight: 80 + 16
                model: picker.tiles
                delegate: Item {
                    id: tile
                    required property var modelData
                    required property int index
                    objectName: "categoryChoice_" + index
                    width: grid.cellWidth - 12
                    height: 80
                    Column {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 4
                        Item {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: icon.width
                            height: icon.height
                            CategoryIconWidget {
                                id: icon
                                diameter: 44
                                imageSize: 26
                                iconImageUrl: tile.modelData.iconUrl
                            }
                            BudgetCoverageBadge {
                                visible: tile.modelData.badge !== undefined
                                option: tile.modelData.badge || ({})
                                x: icon.width - width / 2 + 6
                                y: -2
                            }
                        }
                        KivoText {
                            objectName: "categoryChoiceTitle"
                            width: tile.width
                            horizontalAlignment: Text.AlignHCenter
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            text: tile.modelData.title
                            textStyle: KivoTheme.bodySmall
                        }
                    }
                    TapHandler { onTapped: picker.tapTile(tile.index) }
                }
            }

            Item { width: 1; height: 20 }
            FFButtonWidget {
                objectName: "addCategoryButton"
                width: parent.width
                text: CatalogueText.get("uyx0ghy2", sheet.lang)  // "Add category"
                iconName: "add"
                options.height: 50
                options.borderRadius: 12
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: picker.hasNetworkConnection ? function () { createSheet.open() } : null
            }

            CreateCategoryDuringSelectionWidget {
                id: createSheet
                type: picker.categoryType
                Component.onCompleted: picker.attachCreateSheet(createSheet.sheetState)
            }
            CategoryCoverageDialog {
                request: picker.coverageDialog
            }
        }
    }
}
