import QtQuick
import Dovra

// The wallet-invite step: the title, the assistant's large figure with its bubble, the
// two choice tiles (reached by Tab, chosen by a tap, Space or Enter) and Continue at the
// bottom, grey until a tile is chosen. The figure and the tiles drop in and the bubble
// shrinks into place when the page opens. Behaviour lives in
// OnBoardingWalletInviteWidgetState.
Item {
    id: page
    objectName: "onBoardingWalletInvitePage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property bool blocksBack: step.blocksBack
    readonly property var texts: step.texts(LocalizationsScope.languageCode)
    readonly property int dropMs: ReduceMotion.enabled ? 0 : 1200

    OnBoardingWalletInviteWidgetState { id: step }
    Component.onCompleted: Qt.callLater(step.start)

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        // A tap outside a control takes the keyboard focus away.
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    component ChoiceTile: Rectangle {
        id: tile
        property string label
        property string iconName
        property bool selected
        signal chosen()
        readonly property color ink: selected ? KivoTheme.secondaryBackground : KivoTheme.primaryText
        width: parent.width
        height: Math.max(56, tileLabel.implicitHeight + 32)
        radius: 12
        color: selected ? KivoTheme.primary : KivoTheme.secondaryBackground
        border.width: activeFocus ? 2 : 1
        border.color: activeFocus ? KivoTheme.primary300 : (selected ? KivoTheme.primary : KivoTheme.alternate)
        activeFocusOnTab: true
        Accessible.role: Accessible.RadioButton
        Accessible.name: label
        Accessible.checked: selected

        Row {
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 16 }
            spacing: 12
            KivoIcon {
                id: tileIcon
                visible: tile.iconName.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: tile.iconName
                size: 24
                color: tile.ink
            }
            KivoText {
                id: tileLabel
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - (tileIcon.visible ? tileIcon.width + parent.spacing : 0)
                wrapMode: Text.WordWrap
                text: tile.label
                textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: tile.ink, fontWeight: 600})
            }
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: tile.chosen()
        }
        Keys.onPressed: (event) => {
            if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
                tile.chosen()
                event.accepted = true
            }
        }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: continueButton.top; bottomMargin: 12 }
        contentHeight: body.implicitHeight + 24
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 20
            width: scroller.width - 40
            topPadding: 24
            spacing: 24

            KivoText {
                objectName: "walletInviteTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.texts.title
                textStyle: KivoTheme.headlineSmall
            }

            Row {
                id: assistant
                spacing: 8
                opacity: 0
                transform: Translate { id: assistantDrop; y: -100 }
                DovraPersonalityHugeWidget { id: avatar }
                // The bubble sits beside the figure, above its lower half.
                Item {
                    width: bubble.width
                    height: avatar.height / 2
                    OnboardingSpeechBubble {
                        id: bubble
                        objectName: "walletInviteBubble"
                        flipsIn: false
                        maxSize: 150
                        anchors.bottom: parent.bottom
                        text: page.texts.bubble
                        opacity: 0
                        scale: 2
                    }
                }
            }

            Column {
                id: tiles
                width: parent.width
                spacing: 12
                opacity: 0
                transform: Translate { id: tilesDrop; y: -100 }
                ChoiceTile {
                    objectName: "inviteSomeoneTile"
                    label: page.texts.invite
                    iconName: "person_add"
                    selected: step.choiceMade && step.inviteChosen
                    onChosen: step.choose(true)
                }
                ChoiceTile {
                    objectName: "notNowTile"
                    label: page.texts.notNow
                    selected: step.choiceMade && !step.inviteChosen
                    onChosen: step.choose(false)
                }
            }
        }
    }

    FFButtonWidget {
        id: continueButton
        objectName: "onboardingContinue"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20; bottomMargin: 24 }
        activeFocusOnTab: true
        text: page.texts["continue"]
        options: FFButtonOptions {
            width: continueButton.width
            height: 40
            borderRadius: 40
            color: KivoTheme.primary700
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.secondaryBackground})
            disabledColor: KivoTheme.lightGrey
            disabledTextColor: KivoTheme.primaryText
        }
        action: step.choiceMade ? function () { return step.submit() } : null
    }

    ParallelAnimation {
        running: true
        NumberAnimation { target: assistant; property: "opacity"; from: 0; to: 1; duration: page.dropMs; easing.type: Easing.InOutQuad }
        NumberAnimation { target: assistantDrop; property: "y"; from: -100; to: 0; duration: page.dropMs; easing.type: Easing.InOutQuad }
        NumberAnimation { target: tiles; property: "opacity"; from: 0; to: 1; duration: page.dropMs; easing.type: Easing.InOutQuad }
        NumberAnimation { target: tilesDrop; property: "y"; from: -100; to: 0; duration: page.dropMs; easing.type: Easing.InOutQuad }
        SequentialAnimation {
            PauseAnimation { duration: ReduceMotion.enabled ? 0 : 1000 }
            ParallelAnimation {
                NumberAnimation { target: bubble; property: "opacity"; from: 0; to: 1; duration: ReduceMotion.enabled ? 0 : 1500; easing.type: Easing.InOutQuad }
                NumberAnimation { target: bubble; property: "scale"; from: 2; to: 1; duration: ReduceMotion.enabled ? 0 : 1500; easing.type: Easing.InOutQuad }
            }
        }
    }
}
