import QtQuick
import Dovra

// The completed feature requests: the title with a close button, a line of thanks and
// one card per request with its title and description (no status, no vote).
Item {
    id: page
    objectName: "featureRequestCompletedPage"
    property RoutePageEntry routePage
    readonly property alias pageState: completed
    readonly property string lang: LocalizationsScope.languageCode

    FeatureRequestCompletedWidgetState { id: completed }
    Component.onCompleted: Qt.callLater(completed.start)

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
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
                    objectName: "completedHeading"
                    anchors { left: parent.left; right: closeButton.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                    wrapMode: Text.Wrap
                    text: CatalogueText.get("6c4sj2zw", page.lang) // Completed feature request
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
                    action: function () { completed.close() }
                }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: CatalogueText.get("v89obe9n", page.lang) // We have completed the features below ...
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
            Item {
                objectName: "completedList"
                width: parent.width
                height: completed.listStage === FeatureRequestCompletedWidgetState.Shown ? cards.implicitHeight
                        : completed.listStage === FeatureRequestCompletedWidgetState.Failed ? listOffline.implicitHeight
                        : loading.implicitHeight + 40
                BackendQueryLoadingWidget {
                    id: loading
                    objectName: "completedLoading"
                    anchors.centerIn: parent
                    visible: completed.listStage === FeatureRequestCompletedWidgetState.Loading
                }
                OfflineFeatureMessageWidget {
                    id: listOffline
                    objectName: "completedListOffline"
                    width: parent.width
                    compact: true
                    visible: completed.listStage === FeatureRequestCompletedWidgetState.Failed
                }
                Column {
                    id: cards
                    width: parent.width
                    spacing: 16
                    visible: completed.listStage === FeatureRequestCompletedWidgetState.Shown
                    Repeater {
                        model: completed.cards
                        delegate: Rectangle {
                            id: card
                            required property var modelData
                            objectName: "completedCard_" + modelData.featureId
                            width: cards.width
                            height: texts.implicitHeight + 32
                            radius: 12
                            color: KivoTheme.secondaryBackground
                            Column {
                                id: texts
                                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
                                spacing: 4
                                KivoText {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: card.modelData.title
                                    textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
                                }
                                KivoText {
                                    width: parent.width
                                    wrapMode: Text.Wrap
                                    text: card.modelData.description
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
