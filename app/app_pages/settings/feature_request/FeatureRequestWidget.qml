import QtQuick
import Qt.labs.lottieqt
import Dovra

// The voting page: the title with a close button, the robot's introduction, the link to
// the completed requests, the open requests with their thumbs and "Have other request".
// Offline, the offline message with its back button takes the whole page. Behaviour
// lives in FeatureRequestWidgetState.
Item {
    id: page
    objectName: "featureRequestPage"
    property RoutePageEntry routePage
    readonly property alias pageState: requests
    readonly property string lang: LocalizationsScope.languageCode

    FeatureRequestWidgetState { id: requests }
    Component.onCompleted: Qt.callLater(requests.start)

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }
    OfflineFeatureMessageWidget {
        objectName: "featureRequestOffline"
        anchors.fill: parent
        visible: !requests.online
        onBackRequested: requests.close()
    }

    Flickable {
        id: scroller
        objectName: "featureRequestScroller"
        anchors.fill: parent
        visible: requests.online
        contentHeight: body.implicitHeight + 40
        clip: true

        Column {
            id: body
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 20

            Item {
                width: parent.width
                height: Math.max(heading.implicitHeight, 40)
                KivoText {
                    id: heading
                    objectName: "featureRequestHeading"
                    anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.Wrap
                    text: CatalogueText.get("3ns0izxf", page.lang) // Feature request
                    textStyle: KivoTheme.headlineSmall
                    font.weight: Font.DemiBold
                    font.pixelSize: KivoTheme.headlineSmall.fontSize
                }
                KivoIconButton {
                    id: closeButton
                    objectName: "closeButton"
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { requests.close() }
                }
            }

            Rectangle {
                objectName: "featureRequestIntro"
                width: parent.width
                height: intro.implicitHeight + 32
                radius: 16
                color: KivoTheme.secondaryBackground
                Column {
                    id: intro
                    anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                    spacing: 8
                    Item {
                        anchors.horizontalCenter: parent.horizontalCenter
                        width: 60
                        height: 60
                        clip: true
                        LottieAnimation {
                            objectName: "featureRequestRobot"
                            // The robot is drawn on a 200 x 240 canvas.
                            width: 200
                            height: 240
                            anchors.centerIn: parent
                            scale: Math.min(60 / 200, 60 / 240)
                            source: "qrc:/qt/qml/Dovra/assets/jsons/Robot_Lottie.json"
                            loops: LottieAnimation.Infinite
                            autoPlay: true
                        }
                    }
                    KivoText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: CatalogueText.get("ak0ubo6b", page.lang) // Help us improve!
                        textStyle: TextStyleHelper.override(KivoTheme.titleMedium, {fontWeight: 600})
                    }
                    KivoText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: CatalogueText.get("7xde7x5h", page.lang) // Vote on features you'd like to see ...
                        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                    }
                }
            }

            Item {
                width: parent.width
                height: completedLink.height
                Row {
                    id: completedLink
                    objectName: "seeCompletedRequests"
                    anchors.right: parent.right
                    spacing: 4
                    activeFocusOnTab: true
                    Accessible.role: Accessible.Link
                    Accessible.name: completedText.text
                    Keys.onPressed: (event) => {
                        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                            requests.openCompleted()
                            event.accepted = true
                        }
                    }
                    KivoText {
                        id: completedText
                        anchors.verticalCenter: parent.verticalCenter
                        text: CatalogueText.get("lpgeyblz", page.lang) // See completed request
                        textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary})
                        font.underline: completedLink.activeFocus
                    }
                    KivoIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "arrow_forward_ios"
                        size: 12
                        color: KivoTheme.primary
                    }
                    TapHandler { onTapped: requests.openCompleted() }
                }
            }

            Item {
                objectName: "featureRequestList"
                width: parent.width
                height: requests.listStage === FeatureRequestWidgetState.Shown ? cards.implicitHeight
                        : requests.listStage === FeatureRequestWidgetState.Failed ? listOffline.implicitHeight
                        : loading.implicitHeight + 40
                BackendQueryLoadingWidget {
                    id: loading
                    objectName: "featureRequestLoading"
                    anchors.centerIn: parent
                    visible: requests.listStage === FeatureRequestWidgetState.Loading
                }
                OfflineFeatureMessageWidget {
                    id: listOffline
                    objectName: "featureRequestListOffline"
                    width: parent.width
                    compact: true
                    visible: requests.listStage === FeatureRequestWidgetState.Failed
                }
                Column {
                    id: cards
                    width: parent.width
                    spacing: 16
                    visible: requests.listStage === FeatureRequestWidgetState.Shown
                    // By position, so a card keeps its item (and the keyboard focus)
                    // while its vote goes out and the list is read again.
                    Repeater {
                        model: requests.cards.length
                        delegate: Item {
                            id: slot
                            required property int index
                            readonly property var modelData: requests.cards[index]
                            objectName: "featureRequestSlot_" + modelData.featureId
                            width: cards.width
                            height: modelData.voteKnown ? card.implicitHeight : placeholder.implicitHeight
                            LoadingFeatureRequestWidget {
                                id: placeholder
                                width: parent.width
                                visible: !slot.modelData.voteKnown
                            }
                            FeatureRequestCard {
                                id: card
                                objectName: "featureRequestCard_" + slot.modelData.featureId
                                width: parent.width
                                height: implicitHeight
                                visible: slot.modelData.voteKnown
                                request: slot.modelData
                                vote: function () { return requests.toggleVoteTask(slot.modelData.featureId) }
                            }
                        }
                    }
                }
            }

            FFButtonWidget {
                objectName: "haveOtherRequest"
                width: parent.width
                activeFocusOnTab: true
                text: CatalogueText.get("ig1op6mh", page.lang) // Have other request
                action: function () { return requests.openOtherRequestTask(page.Window.window) }
                options.height: 50
                options.borderRadius: 12
                options.color: KivoTheme.primary
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
            }
        }
    }
}
