import QtQuick
import QtQuick.Controls
import QtQuick.Shapes
import Dovra

// The share achievement page: the close button and title, the card (the part rendered
// into the shared picture), the switch that hides the amounts and the Share button.
Rectangle {
    id: page
    objectName: "shareAchievementCardPage"
    property var parameters: ({})
    readonly property string language: LocalizationsScope.languageCode
    readonly property ShareAchievementCardWidgetState pageState: ShareAchievementCardWidgetState {
        parameters: page.parameters
    }
    color: KivoTheme.primaryBackground

    // A tap outside the controls takes the keyboard focus away. Escape and the back
    // buttons leave the page through the router's stack view.
    MouseArea {
        anchors.fill: parent
        onClicked: page.forceActiveFocus()
    }

    Column {
        id: body
        anchors.fill: parent
        anchors.margins: 20
        spacing: 20

        Row {
            spacing: 8
            KivoIconButton {
                objectName: "closeButton"
                buttonSize: 40
                iconName: "close"
                iconSize: 20
                action: function () { page.pageState.close() }
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 600})
                text: CatalogueText.get("ujfrmod4", page.language)  // "Share achievement"
            }
        }

        CaptureBoundary {
            id: capture
            objectName: "shareAchievementCard"
            captureKey: "share_achievement_card"
            width: Math.min(body.width, (body.height - 200) * 0.8)
            height: width / 0.8
            anchors.horizontalCenter: parent.horizontalCenter

            KivoCardShadow { target: card; targetRadius: card.radius; color: Qt.rgba(0x04 / 255, 0x1A / 255, 0x1C / 255, 0.3); offsetY: 16; blur: 36 }
            Rectangle {
                id: card
                anchors.fill: parent
                radius: 26
                clip: true
                gradient: Gradient {
                    GradientStop { position: 0; color: "#123033" }
                    GradientStop { position: 1; color: "#0B2426" }
                }
                // The soft glow near the top edge.
                Shape {
                    anchors.fill: parent
                    ShapePath {
                        strokeWidth: -1
                        fillGradient: RadialGradient {
                            centerX: card.width / 2
                            centerY: card.height * 0.05
                            focalX: centerX
                            focalY: centerY
                            centerRadius: Math.min(card.width, card.height) * 0.85
                            GradientStop { position: 0; color: Qt.rgba(0x1A / 255, 0xD3 / 255, 0xDC / 255, 0.3) }
                            GradientStop { position: 1; color: "transparent" }
                        }
                        startX: 0; startY: 0
                        PathLine { x: card.width; y: 0 }
                        PathLine { x: card.width; y: card.height }
                        PathLine { x: 0; y: card.height }
                        PathLine { x: 0; y: 0 }
                    }
                }

                Column {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.leftMargin: 20
                    anchors.rightMargin: 20
                    anchors.topMargin: 18
                    anchors.bottomMargin: 16
                    spacing: 10

                    Row {
                        id: topRow
                        width: parent.width
                        spacing: 8
                        KivoRoundedImage {
                            width: 22
                            height: 22
                            radius: 7
                            source: "qrc:/qt/qml/Dovra/assets/images/rewards/app-mark.svg"
                        }
                        Text {
                            id: appName
                            anchors.verticalCenter: parent.verticalCenter
                            color: "white"
                            font.pixelSize: 13
                            font.weight: 600
                            text: CatalogueText.get("8ta0ruj9", page.language)  // "Dovra"
                        }
                        Text {
                            objectName: "shareCardDuration"
                            anchors.verticalCenter: parent.verticalCenter
                            width: topRow.width - 22 - appName.width - 16
                            horizontalAlignment: Text.AlignRight
                            elide: Text.ElideRight
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 11
                            font.weight: 500
                            text: page.pageState.durationLine
                        }
                    }

                    Column {
                        id: centre
                        width: parent.width
                        height: parent.height - topRow.height - facts.height - divider.height - 3 * parent.spacing
                        spacing: 6
                        readonly property real textHeight: headline.height + goal.height + figure.height
                                                           + (ofLine.visible ? ofLine.height + spacing : 0)
                                                           + (bar.visible ? bar.height + 8 + spacing : 0) + 3 * spacing
                        Item { width: 1; height: Math.max(0, (centre.height - centre.textHeight - badge.height) / 2 - centre.spacing) }
                        Image {
                            id: badge
                            objectName: "shareCardBadge"
                            anchors.horizontalCenter: parent.horizontalCenter
                            height: Math.max(0, Math.min(page.pageState.badgeHeight, centre.height - centre.textHeight))
                            width: height
                            sourceSize: Qt.size(300, 300)
                            fillMode: Image.PreserveAspectFit
                            source: page.pageState.badgeAsset
                        }
                        Text {
                            id: headline
                            objectName: "shareCardHeadline"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            color: page.pageState.completed ? "#FFC14D" : "#B0EBEC"
                            font.pixelSize: 12
                            font.weight: 600
                            text: page.pageState.headline
                        }
                        Text {
                            id: goal
                            objectName: "shareCardGoal"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            maximumLineCount: 2
                            elide: Text.ElideRight
                            lineHeight: 1.3
                            color: "white"
                            font.pixelSize: 18
                            font.weight: 600
                            text: page.pageState.goalTitle
                        }
                        Text {
                            id: figure
                            objectName: "shareCardFigure"
                            width: parent.width
                            height: 44
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 12
                            color: "white"
                            font.pixelSize: 36
                            font.weight: 800
                            font.letterSpacing: -1.1
                            text: page.pageState.bigFigure
                        }
                        Text {
                            id: ofLine
                            objectName: "shareCardOfTarget"
                            visible: !page.pageState.hideAmount
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            elide: Text.ElideRight
                            color: Qt.rgba(1, 1, 1, 0.55)
                            font.pixelSize: 12
                            font.weight: 500
                            text: page.pageState.ofTarget
                        }
                        Item {
                            width: parent.width
                            height: bar.visible ? bar.height + 8 : 0
                            Rectangle {
                                id: bar
                                objectName: "shareCardProgress"
                                visible: !page.pageState.completed
                                y: 8
                                width: parent.width
                                height: 5
                                radius: 4
                                color: Qt.rgba(1, 1, 1, 0.14)
                                Rectangle {
                                    width: parent.width * page.pageState.progress
                                    height: parent.height
                                    radius: 4
                                    color: "#15C5CE"
                                }
                            }
                        }
                    }

                    Rectangle {
                        id: divider
                        width: parent.width
                        height: 1
                        color: Qt.rgba(1, 1, 1, 0.13)
                    }

                    Item {
                        id: facts
                        width: parent.width
                        height: Math.max(startFact.implicitHeight, endFact.implicitHeight)
                        component Fact: Column {
                            property string date
                            property string label
                            property int align: Text.AlignLeft
                            visible: date !== ""
                            spacing: 2
                            Text {
                                anchors.left: parent.align === Text.AlignLeft ? parent.left : undefined
                                anchors.right: parent.align === Text.AlignRight ? parent.right : undefined
                                color: "white"
                                font.pixelSize: 13
                                font.weight: 600
                                text: parent.date
                            }
                            Text {
                                anchors.left: parent.align === Text.AlignLeft ? parent.left : undefined
                                anchors.right: parent.align === Text.AlignRight ? parent.right : undefined
                                color: Qt.rgba(1, 1, 1, 0.55)
                                font.pixelSize: 11
                                font.weight: 500
                                text: parent.label
                            }
                        }
                        Fact {
                            id: startFact
                            objectName: "shareCardStarted"
                            anchors.left: parent.left
                            date: page.pageState.startedDate
                            label: CatalogueText.get("goal_detail.started", page.language)  // "Started"
                        }
                        Fact {
                            id: endFact
                            objectName: "shareCardEnd"
                            anchors.right: parent.right
                            width: implicitWidth
                            align: Text.AlignRight
                            date: page.pageState.rightFactDate
                            label: page.pageState.rightFactKey === "" ? "" : CatalogueText.get(page.pageState.rightFactKey, page.language)
                        }
                    }
                }
            }
        }

        Row {
            spacing: 8
            KivoSwitch {
                id: hideSwitch
                objectName: "shareCardHideAmount"
                checked: page.pageState.hideAmount
                onToggled: page.pageState.hideAmount = checked
            }
            KivoText {
                anchors.verticalCenter: parent.verticalCenter
                textStyle: KivoTheme.bodyMedium
                text: CatalogueText.get("9kh6nyct", page.language)  // "Hide amount"
            }
        }

        FFButtonWidget {
            objectName: "shareCardShare"
            width: parent.width
            text: CatalogueText.get("dd6ivwz7", page.language)  // "Share"
            options.height: 50
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return page.pageState.shareTask() }
        }
    }
}
