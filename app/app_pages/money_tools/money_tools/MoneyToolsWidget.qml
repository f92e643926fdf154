import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Dovra

// The money tools tab: the offline banner while there is no network, then the title,
// the subtitle and the five tool tiles, each sliding in on page load. Behaviour lives
// in MoneyToolsWidgetState.
Item {
    id: page
    objectName: "moneyToolsPage"
    property RoutePageEntry routePage
    readonly property alias pageState: tools
    readonly property string language: LocalizationsScope.languageCode

    MoneyToolsWidgetState { id: tools }
    Component.onCompleted: tools.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        CheckInternetWidget {
            objectName: "moneyToolsOfflineBanner"
            Layout.fillWidth: true
            visible: !tools.hasNetworkConnection && !dismissed
        }

        Flickable {
            id: body
            objectName: "moneyToolsBody"
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: column.implicitHeight + 40
            flickableDirection: Flickable.VerticalFlick
            clip: true

            ColumnLayout {
                id: column
                x: 16
                y: 24
                width: body.width - 32
                spacing: 12

                KivoText {
                    objectName: "moneyToolsTitle"
                    Layout.fillWidth: true
                    wrapMode: Text.WordWrap
                    text: CatalogueText.get("aw3sz8pb", page.language) // Money Tools
                    textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {fontWeight: 600})
                }
                KivoText {
                    objectName: "moneyToolsSubtitle"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 8
                    wrapMode: Text.WordWrap
                    text: CatalogueText.get("hjnttwxn", page.language) // Select a tool to manage your finances
                    textStyle: KivoTheme.bodyMedium
                    color: KivoTheme.secondaryText
                }

                Repeater {
                    model: tools.tiles
                    delegate: KivoAnimated {
                        id: tile
                        required property var modelData
                        required property int index
                        objectName: "moneyToolTile_" + modelData.route
                        Layout.fillWidth: true
                        Layout.preferredHeight: card.implicitHeight
                        info: modelData.animation

                        Rectangle {
                            id: card
                            width: tile.width
                            implicitHeight: row.implicitHeight + 32
                            radius: 16
                            color: KivoTheme.secondaryBackground
                            border.width: 1
                            border.color: KivoTheme.alternate

                            RowLayout {
                                id: row
                                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                                spacing: 14

                                Item {
                                    objectName: "moneyToolBadge_" + tile.modelData.route
                                    Layout.preferredWidth: 48
                                    Layout.preferredHeight: 48
                                    Shape {
                                        anchors.fill: parent
                                        ShapePath {
                                            strokeWidth: -1
                                            fillGradient: LinearGradient {
                                                x1: 0; y1: 0; x2: 48; y2: 48
                                                GradientStop { position: 0; color: KivoTheme.primary300 }
                                                GradientStop { position: 0.5; color: KivoTheme.primaryDeep }
                                                GradientStop { position: 1; color: KivoTheme.secondary }
                                            }
                                            PathAngleArc { centerX: 24; centerY: 24; radiusX: 24; radiusY: 24; startAngle: 0; sweepAngle: 360 }
                                        }
                                    }
                                    KivoIcon {
                                        anchors.centerIn: parent
                                        name: tile.modelData.icon
                                        size: 24
                                        color: "white"
                                    }
                                }
                                ColumnLayout {
                                    Layout.fillWidth: true
                                    spacing: 4
                                    KivoText {
                                        objectName: "moneyToolTitle_" + tile.modelData.route
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        text: CatalogueText.get(tile.modelData.titleKey, page.language)
                                        textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
                                    }
                                    KivoText {
                                        Layout.fillWidth: true
                                        wrapMode: Text.WordWrap
                                        text: CatalogueText.get(tile.modelData.descriptionKey, page.language)
                                        textStyle: KivoTheme.bodySmall
                                        color: KivoTheme.secondaryText
                                    }
                                }
                                KivoIcon {
                                    name: "chevron_right"
                                    size: 24
                                    color: KivoTheme.secondaryText
                                }
                            }
                            // The whole tile is the target, without ripple or highlight.
                            TapHandler { onTapped: tools.openTile(tile.index) }
                        }
                    }
                }
            }
        }
    }
}
