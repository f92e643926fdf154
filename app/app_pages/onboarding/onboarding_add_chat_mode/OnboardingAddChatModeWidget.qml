import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The chat tutorial: the assistant's figure with its prompt, the chat of the last two
// days, and the input the tutorial offers now (the field, the voice bar, the camera or
// Continue). Behaviour lives in OnboardingAddChatModeWidgetState.
Item {
    id: page
    objectName: "onboardingAddChatModePage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: tutorial
    readonly property bool blocksBack: tutorial.blocksBack
    readonly property string language: LocalizationsScope.languageCode

    function text(key) { return CatalogueText.get(key, language) }

    OnboardingAddChatModeWidgetState {
        id: tutorial
        parameters: page.parameters
        onPictureViewerRequested: function (url) { viewer.show(url) }
    }
    Component.onCompleted: Qt.callLater(tutorial.start)

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside a control takes the keyboard away.
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    KivoSpinner {
        objectName: "onboardingChatLoading"
        visible: !tutorial.chatLoaded
        anchors.centerIn: parent
        width: 50
        height: 50
        color: KivoTheme.primary
    }

    ColumnLayout {
        visible: tutorial.chatLoaded
        anchors.fill: parent
        anchors.margins: 20
        spacing: 12

        Row {
            objectName: "onboardingChatHeader"
            spacing: 8
            DovraPersonalityWidget { id: avatar }
            OnboardingChatBubble {
                anchors.verticalCenter: avatar.verticalCenter
                squareCorner: Qt.BottomLeftCorner
                color: KivoTheme.secondaryBackground
                maxWidth: page.width - avatar.width - 60
                KivoText {
                    text: page.text("ffz29r6u") // Let's try it out yourself!
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {fontSize: 11})
                }
            }
        }
        Rectangle {
            Layout.fillWidth: true
            height: 1
            color: KivoTheme.alternate
        }

        ListView {
            id: list
            objectName: "onboardingChatList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: 4
            verticalLayoutDirection: ListView.BottomToTop
            model: tutorial.listRows
            delegate: OnboardingChatRow {
                width: list.width
                row: model.row
                pageState: tutorial
            }
        }

        OnboardingChatInput {
            Layout.fillWidth: true
            pageState: tutorial
        }
    }

    ChatPictureViewer { id: viewer; parent: Overlay.overlay }
}
