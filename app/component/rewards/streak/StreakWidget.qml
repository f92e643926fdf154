import QtQuick
import Qt.labs.lottieqt
import Dovra

// The streak card in the middle of the window: the fire, the new count, the week's
// days with their coins, "I'm committed" and the island link. A tap beside the card
// closes nothing.
Item {
    id: root
    objectName: "streakDialog"
    required property StreakWidgetState viewState
    readonly property string language: LocalizationsScope.languageCode

    // Taps beside the card stay here.
    MouseArea { anchors.fill: parent }

    KivoShadow { target: card; color: Qt.rgba(0, 0, 0, 0.2); offsetY: 1; blur: 3 }
    Rectangle {
        id: card
        objectName: "streakCard"
        // At most 440 wide and 700 high, never more than 90 % of the window.
        width: Math.min(440, root.width - 32)
        height: Math.min(column.implicitHeight + 48, 700, root.height * 0.9, root.height - 32)
        anchors.centerIn: parent
        radius: 24
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.primaryBackground

        Flickable {
            objectName: "streakScroll"
            anchors.fill: parent
            anchors.margins: 24
            contentHeight: column.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: column
                width: parent.width
                spacing: 12

                Item {
                    width: parent.width
                    height: 150
                    clip: true
                    LottieAnimation {
                        // The fire is drawn on a 250 x 150 canvas.
                        width: 250
                        height: 150
                        anchors.centerIn: parent
                        source: "qrc:/qt/qml/Dovra/assets/jsons/Streak_Fire.json"
                        loops: LottieAnimation.Infinite
                        autoPlay: true
                    }
                }

                KivoText {
                    objectName: "streakCount"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextStyleHelper.override(KivoTheme.displayLarge, {fontSize: 96, fontWeight: 600, color: "#FFA500"})
                    text: root.viewState.streakCount
                }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {color: "#FFA500"})
                    text: CatalogueText.get("qvnrn1kg", root.language)  // "day streak"
                }

                Item {
                    width: parent.width
                    height: week.implicitHeight + 12
                    Row {
                        id: week
                        objectName: "streakWeek"
                        width: parent.width
                        anchors.bottom: parent.bottom
                        // The first and last tile at the edges, the rest spread between.
                        spacing: root.viewState.days.length > 1
                                 ? (width - 32 * root.viewState.days.length) / (root.viewState.days.length - 1) : 0
                        Repeater {
                            model: root.viewState.days
                            Column {
                                required property var modelData
                                objectName: "streakDay"
                                readonly property bool coin: modelData.today || modelData.logged
                                readonly property bool today: modelData.today
                                width: 32
                                spacing: 4
                                Item {
                                    width: parent.width
                                    height: 24
                                    KivoAnimated {
                                        visible: parent.parent.coin
                                        width: 24
                                        height: 24
                                        anchors.centerIn: parent
                                        info: parent.parent.today ? todayCoin : loggedCoin
                                        AnimationInfo {
                                            id: todayCoin
                                            AnimationEffect { kind: AnimationEffect.Fade; duration: 600; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                                            AnimationEffect { kind: AnimationEffect.Move; delay: 600; duration: 600; begin: Qt.point(0, -30); end: Qt.point(0, 0); curve: Easing.InOutQuad }
                                            AnimationEffect { kind: AnimationEffect.Flip; delay: 1800; duration: 600; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                                        }
                                        AnimationInfo {
                                            id: loggedCoin
                                            AnimationEffect { kind: AnimationEffect.Fade; duration: 300; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                                        }
                                        KivoRoundedImage {
                                            objectName: "streakCoin"
                                            width: 24
                                            height: 24
                                            radius: 8
                                            source: "qrc:/qt/qml/Dovra/assets/images/rewards/coin.svg"
                                        }
                                    }
                                    Rectangle {
                                        objectName: "streakEmptyDay"
                                        visible: !parent.parent.coin
                                        width: 20
                                        height: 20
                                        radius: 10
                                        anchors.centerIn: parent
                                        color: "transparent"
                                        border.width: 2
                                        border.color: KivoTheme.secondaryText
                                    }
                                }
                                KivoText {
                                    width: parent.width
                                    horizontalAlignment: Text.AlignHCenter
                                    textStyle: KivoTheme.labelMedium
                                    text: modelData.weekday
                                }
                            }
                        }
                    }
                }

                FFButtonWidget {
                    objectName: "streakCommit"
                    width: parent.width
                    text: CatalogueText.get("k7w20t2u", root.language)  // "I'm committed"
                    options.height: 50
                    options.borderRadius: 16
                    options.color: KivoTheme.primary
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
                    action: function () { root.viewState.commit() }
                }

                KivoText {
                    objectName: "streakIslandLink"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    textStyle: KivoTheme.labelSmall
                    font.underline: true
                    text: root.viewState.islandLinkText
                    TapHandler { onTapped: root.viewState.openIsland() }
                }
            }
        }
    }
}
