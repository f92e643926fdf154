import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The category detail page: the category's header, its subcategories with their
// option cards, the inline field that adds one, and the "Add subcategory" button.
// Behaviour lives in CategoryDetailWidgetState.
Item {
    id: page
    objectName: "categoryDetailPage"
    property RoutePageEntry routePage
    property var category: ({})
    readonly property alias pageState: detail
    readonly property string lang: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, page.lang) }

    CategoryDetailWidgetState {
        id: detail
        category: page.category
        onFocusFieldRequested: Qt.callLater(function () {
            newField.forceActiveFocus()
            newField.cursorPosition = newField.text.length
        })
        onFieldCleared: newField.text = ""
    }
    Component.onCompleted: detail.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    OfflineFeatureMessageWidget {
        anchors.fill: parent
        visible: !detail.hasNetworkConnection && !detail.missingCategory
        onBackRequested: detail.goBack()
    }

    Column {
        objectName: "categoryDetailMissing"
        anchors.fill: parent
        anchors.margins: 20
        spacing: 24
        visible: detail.missingCategory
        KivoIconButton {
            objectName: "backButton"
            iconName: "chevron_left"
            iconSize: 28
            action: function () { detail.goBack() }
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            text: detail.missingCategoryText
            textStyle: KivoTheme.bodyLarge
            color: KivoTheme.secondaryText
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 12
        visible: detail.hasNetworkConnection && !detail.missingCategory

        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                iconSize: 28
                action: function () { detail.goBack() }
            }
            CategoryIconWidget {
                objectName: "categoryDetailIcon"
                iconImageUrl: detail.headerIconUrl
            }
            KivoText {
                objectName: "categoryDetailTitle"
                Layout.fillWidth: true
                text: detail.headerTitle
                textStyle: KivoTheme.titleLarge
                elide: Text.ElideRight
            }
            KivoIconButton {
                id: moreButton
                objectName: "categoryMoreButton"
                iconName: "more_vert"
                action: function () {
                    var at = moreButton.mapToItem(null, 0, moreButton.height)
                    categoryOptions.cardX = Math.max(8, at.x + moreButton.width - categoryOptions.cardWidth)
                    categoryOptions.cardY = at.y
                    categoryOptions.open()
                }
            }
        }

        KivoText {
            text: page.text("sfytw6vo")
            textStyle: KivoTheme.labelLarge
            color: KivoTheme.secondaryText
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BackendQueryLoadingWidget {
                anchors.centerIn: parent
                visible: detail.loading && !detail.failed
            }
            OfflineFeatureMessageWidget {
                anchors.fill: parent
                compact: true
                visible: detail.failed
            }
            Flickable {
                anchors.fill: parent
                visible: !detail.loading && !detail.failed
                clip: true
                contentHeight: body.implicitHeight
                Column {
                    id: body
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: detail.subcategoryRows
                        Rectangle {
                            objectName: "subcategoryRow_" + modelData.title
                            width: body.width
                            height: 50
                            radius: 12
                            color: KivoTheme.secondaryBackground
                            border.width: 1
                            border.color: KivoTheme.alternate
                            KivoText {
                                anchors.left: parent.left
                                anchors.leftMargin: 16
                                anchors.right: rowMore.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: modelData.title
                                textStyle: KivoTheme.bodyLarge
                                elide: Text.ElideRight
                            }
                            KivoIconButton {
                                id: rowMore
                                objectName: "subcategoryMore_" + modelData.title
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                iconName: "more_vert"
                                iconSize: 20
                                buttonSize: 36
                                action: function () {
                                    var at = rowMore.mapToItem(null, 0, rowMore.height)
                                    subcategoryOptions.subcategory = modelData.row
                                    subcategoryOptions.cardX = Math.max(8, at.x + rowMore.width - subcategoryOptions.cardWidth)
                                    subcategoryOptions.cardY = at.y
                                    subcategoryOptions.open()
                                }
                            }
                        }
                    }
                    RowLayout {
                        width: body.width
                        visible: detail.showNewSubcategoryField
                        spacing: 8
                        TextField {
                            id: newField
                            objectName: "newSubcategoryField"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 50
                            leftPadding: 16
                            placeholderText: page.text("907ux5fj")
                            font.family: KivoTheme.bodyMedium.font.family
                            font.pixelSize: 15
                            color: KivoTheme.primaryText
                            background: Rectangle {
                                radius: 12
                                color: KivoTheme.secondaryBackground
                                border.width: 1
                                border.color: detail.newSubcategoryError.length > 0 ? KivoTheme.error : KivoTheme.alternate
                            }
                        }
                        KivoIconButton {
                            objectName: "saveSubcategoryButton"
                            iconName: "save"
                            showLoadingIndicator: true
                            action: function () { return detail.saveNewSubcategory(newField.text) }
                        }
                    }
                    KivoText {
                        objectName: "newSubcategoryError"
                        width: body.width
                        visible: detail.showNewSubcategoryField && text.length > 0
                        text: detail.newSubcategoryError
                        textStyle: KivoTheme.bodySmall
                        color: KivoTheme.error
                    }
                    EmptyStatsWidget {
                        objectName: "subcategoryEmpty"
                        width: body.width
                        visible: detail.showEmptyMessage
                        title: page.text("h7haewum")
                        message: " "
                    }
                }
            }
        }

        FFButtonWidget {
            objectName: "addSubcategoryButton"
            Layout.fillWidth: true
            text: page.text("jv21re6w")
            iconName: "add"
            iconColor: "white"
            options.width: parent.width
            options.height: 50
            options.borderRadius: 40
            action: function () { detail.pressAddSubcategory() }
        }
    }

    EditCategoryOptionWidget {
        id: categoryOptions
        category: detail.category
        onClosed: detail.optionsClosed()
        onCategoryDeleted: detail.categoryDeleted()
    }
    EditSubcategoryOptionWidget {
        id: subcategoryOptions
        onClosed: detail.optionsClosed()
    }
}
