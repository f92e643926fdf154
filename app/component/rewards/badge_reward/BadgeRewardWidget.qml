import QtQuick
import Qt.labs.lottieqt
import Dovra

// The badge celebration over the whole window: confetti behind, the close button, the
// headline, the badge in its gold ring (a repeat award with its count chip counting up),
// the kind's messages, and the share and "View badge" buttons. Only the two buttons
// end it; a tap beside them does nothing.
Item {
    id: root
    objectName: "badgeRewardDialog"
    required property BadgeRewardWidgetState viewState
    readonly property string language: LocalizationsScope.languageCode

    component FadeIn: AnimationInfo {
        AnimationEffect { kind: AnimationEffect.Fade; delay: 800; duration: 1200; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
    }

    Component.onCompleted: viewState.startTimeline()

    KivoAnimated {
        anchors.fill: parent
        info: AnimationInfo {
            AnimationEffect { kind: AnimationEffect.Fade; duration: 600; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
        }

        Rectangle {
            anchors.fill: parent
            color: KivoTheme.transparentPrimaryBackground
            // Taps beside the buttons stay here.
            MouseArea { anchors.fill: parent }
        }

        Loader {
            objectName: "badgeConfetti"
            anchors.fill: parent
            active: root.viewState.showConfetti
            sourceComponent: Item {
                clip: true
                LottieAnimation {
                    // The confetti is drawn on a 400 x 800 canvas, scaled to cover.
                    width: 400
                    height: 800
                    anchors.centerIn: parent
                    scale: Math.max(parent.width / 400, parent.height / 800)
                    source: "qrc:/qt/qml/Dovra/assets/jsons/confetti.json"
                    loops: LottieAnimation.Infinite
                    autoPlay: true
                }
            }
        }

        Flickable {
            anchors.fill: parent
            contentHeight: Math.max(height, content.implicitHeight + 48)
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: content
                width: Math.min(440, parent.width - 32)
                anchors.horizontalCenter: parent.horizontalCenter
                y: Math.max(24, (parent.height - implicitHeight) / 2)
                spacing: 16

                KivoAnimated {
                    width: parent.width
                    height: 40
                    info: FadeIn {}
                    KivoIconButton {
                        objectName: "badgeClose"
                        anchors.right: parent.right
                        buttonSize: 40
                        borderRadius: 20
                        iconName: "close"
                        iconSize: 24
                        iconColor: KivoTheme.primaryText
                        action: function () { root.viewState.close() }
                    }
                }

                KivoAnimated {
                    width: parent.width
                    height: headline.implicitHeight
                    info: FadeIn {}
                    KivoText {
                        id: headline
                        objectName: "badgeHeadline"
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        textStyle: TextStyleHelper.override(KivoTheme.headlineLarge, {color: KivoTheme.primaryText})
                        style: Text.Raised
                        styleColor: Qt.rgba(KivoTheme.alternate.r, KivoTheme.alternate.g, KivoTheme.alternate.b, 0.6)
                        text: CatalogueText.get("zqwdo97i", root.language)  // "Congratulations"
                    }
                }

                KivoAnimated {
                    id: artMotion
                    objectName: "badgeArtBlock"
                    width: 300
                    height: 300
                    anchors.horizontalCenter: parent.horizontalCenter
                    shimmerRadius: 150
                    info: root.viewState.firstTime ? firstAwardArt : repeatAwardArt

                    AnimationInfo {
                        id: firstAwardArt
                        AnimationEffect { kind: AnimationEffect.Tint; delay: 3000; duration: 3000; begin: 0.95; end: 0.0; color: "black"; curve: Easing.InOutQuad }
                        AnimationEffect { kind: AnimationEffect.Shimmer; delay: 5800; duration: 1800; begin: 0.0; end: 1.0; color: Qt.rgba(1, 1, 1, 0.5); curve: Easing.InOutQuad }
                    }
                    FadeIn { id: repeatAwardArt }

                    Rectangle {
                        width: 300
                        height: 300
                        radius: 150
                        color: "transparent"
                        border.width: 2
                        border.color: "#FFA500"
                        Image {
                            objectName: "badgeArt"
                            anchors.fill: parent
                            anchors.margins: 2
                            source: root.viewState.badgeArt
                            sourceSize: Qt.size(300, 300)
                            fillMode: Image.PreserveAspectFit
                        }
                        // The badge starts as a dark silhouette and takes its colours.
                        Rectangle {
                            objectName: "badgeSilhouette"
                            anchors.centerIn: parent
                            width: 260
                            height: 260
                            radius: 130
                            color: "black"
                            visible: root.viewState.firstTime && opacity > 0
                            opacity: artMotion.frame.tint
                        }
                    }

                    KivoShadow { target: chip; color: Qt.rgba(0, 0, 0, 0.2); offsetY: 1; blur: 3 }
                    Rectangle {
                        id: chip
                        objectName: "badgeCountChip"
                        visible: !root.viewState.firstTime
                        anchors.right: parent.right
                        anchors.bottom: parent.bottom
                        width: Math.max(previousCount.implicitWidth, newCount.implicitWidth) + 24
                        height: newCount.implicitHeight + 8
                        radius: 12
                        clip: true
                        gradient: Gradient {
                            orientation: Gradient.Vertical
                            GradientStop { position: 0; color: KivoTheme.secondaryBackground }
                            GradientStop { position: 1; color: KivoTheme.primary200 }
                        }

                        KivoAnimated {
                            anchors.fill: parent
                            // The chip is sized by its counts, not by these holders.
                            implicitWidth: 0
                            implicitHeight: 0
                            info: AnimationInfo {
                                AnimationEffect { kind: AnimationEffect.Move; delay: 2200; duration: 1500; begin: Qt.point(0, 0); end: Qt.point(0, -40); curve: Easing.InOutQuad }
                                AnimationEffect { kind: AnimationEffect.Fade; delay: 2600; duration: 1500; begin: 1.0; end: 0.0; curve: Easing.InOutQuad }
                            }
                            KivoText {
                                id: previousCount
                                objectName: "badgePreviousCount"
                                anchors.centerIn: parent
                                textStyle: TextStyleHelper.override(KivoTheme.displaySmall, {color: KivoTheme.primary, fontWeight: 600})
                                text: root.viewState.previousCountText
                            }
                        }
                        KivoAnimated {
                            anchors.fill: parent
                            // The chip is sized by its counts, not by these holders.
                            implicitWidth: 0
                            implicitHeight: 0
                            info: AnimationInfo {
                                AnimationEffect { kind: AnimationEffect.Move; delay: 2200; duration: 1500; begin: Qt.point(0, 40); end: Qt.point(0, 0); curve: Easing.InOutQuad }
                                AnimationEffect { kind: AnimationEffect.Fade; delay: 3000; duration: 1500; begin: 0.0; end: 1.0; curve: Easing.InOutQuad }
                            }
                            KivoText {
                                id: newCount
                                objectName: "badgeNewCount"
                                anchors.centerIn: parent
                                textStyle: TextStyleHelper.override(KivoTheme.displaySmall, {color: KivoTheme.primary, fontWeight: 600})
                                text: root.viewState.countText
                            }
                        }
                    }
                }

                KivoAnimated {
                    width: parent.width
                    height: messages.implicitHeight
                    info: FadeIn {}
                    Column {
                        id: messages
                        width: parent.width
                        spacing: 8
                        Repeater {
                            model: root.viewState.messages
                            KivoText {
                                objectName: "badgeMessage"
                                required property string modelData
                                width: messages.width
                                horizontalAlignment: Text.AlignHCenter
                                wrapMode: Text.Wrap
                                textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.primaryText})
                                text: modelData
                            }
                        }
                    }
                }

                KivoAnimated {
                    width: parent.width
                    height: buttons.implicitHeight
                    info: FadeIn {}
                    Column {
                        id: buttons
                        width: parent.width
                        spacing: 8
                        FFButtonWidget {
                            objectName: "badgeShare"
                            visible: root.viewState.shareable
                            width: parent.width
                            text: CatalogueText.get("9irwyna1", root.language)  // "Share achievement"
                            iconName: "share"
                            iconSize: 16
                            iconColor: "white"
                            options.iconAtEnd: true
                            options.height: 50
                            options.borderRadius: 16
                            options.color: KivoTheme.primary
                            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white", fontWeight: 600})
                            action: function () { root.viewState.shareAchievement() }
                        }
                        FFButtonWidget {
                            objectName: "badgeViewBadge"
                            width: parent.width
                            text: CatalogueText.get("yc9myxtw", root.language)  // "View badge"
                            options.height: 50
                            options.borderRadius: 16
                            options.color: KivoTheme.lightGrey
                            options.textStyle: KivoTheme.bodyLarge
                            action: function () { root.viewState.viewBadge() }
                        }
                    }
                }
            }
        }
    }
}
