import QtQuick
import Dovra

// The onboarding invite-link box as a sheet on the window's bottom edge, at most 520
// high: the handle, the title and explanation, the link ("…" until there is one) with
// copy and share, the reason and Retry when no invitation could be made, and Continue.
// A tap beside the sheet closes it, and so do Escape and Back; a tap on it takes the
// keyboard focus. Behaviour lives in OnboardingInviteLinkWidgetState.
MouseArea {
    id: view
    objectName: "onboardingInviteLinkSheet"
    required property OnboardingInviteLinkWidgetState viewState
    readonly property var texts: viewState.texts(LocalizationsScope.languageCode)
    anchors.fill: parent
    onClicked: AppPresenter.currentView.dismiss()
    Component.onCompleted: Qt.callLater(viewState.start)

    Item {
        id: panel
        objectName: "onboardingInviteLinkPanel"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: Math.min(column.implicitHeight + 20 + 24, 520)

        KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.08); offsetY: -2; blur: 12 }
        Rectangle {
            id: face
            anchors.fill: parent
            // Only the top corners are rounded: the lower ones lie under the window's edge.
            anchors.bottomMargin: -16
            radius: 16
            color: KivoTheme.secondaryBackground
        }
        MouseArea { anchors.fill: parent; onClicked: panel.forceActiveFocus() }

        Flickable {
            anchors { fill: parent; leftMargin: 20; rightMargin: 20; topMargin: 12; bottomMargin: 24 }
            contentHeight: column.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            Column {
                id: column
                width: parent.width
                spacing: 16
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 40; height: 4; radius: 2
                    color: KivoTheme.alternate
                }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.texts.title
                    textStyle: KivoTheme.headlineSmall
                }
                KivoText {
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    text: view.texts.explanation
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
                WalletInviteLinkBox {
                    objectName: "inviteLinkBox"
                    width: parent.width
                    radius: 8
                    link: view.viewState.link
                    onCopyRequested: view.viewState.copyLink()
                    onShareRequested: function (anchor) { view.viewState.shareLink(anchor) }
                }
                Item {
                    objectName: "inviteLinkError"
                    visible: view.viewState.failed
                    width: parent.width
                    height: visible ? Math.max(errorLine.implicitHeight, retryButton.height) : 0
                    KivoText {
                        id: errorLine
                        objectName: "inviteLinkErrorText"
                        anchors { left: parent.left; right: retryButton.left; rightMargin: 12; verticalCenter: parent.verticalCenter }
                        wrapMode: Text.WordWrap
                        text: view.viewState.failed ? view.viewState.errorText(LocalizationsScope.languageCode) : ""
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                    }
                    FFButtonWidget {
                        id: retryButton
                        objectName: "inviteLinkRetry"
                        // Clear of the scrolling area's edge, which would cut its outline.
                        anchors { right: parent.right; rightMargin: 1; verticalCenter: parent.verticalCenter }
                        text: view.texts.retry
                        options.height: 36
                        options.paddingHorizontal: 16
                        options.borderRadius: 18
                        options.color: "transparent"
                        options.borderColor: KivoTheme.primary
                        options.borderWidth: 1
                        options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.primary})
                        action: view.viewState.creating ? null : function () { view.viewState.retry() }
                    }
                }
                FFButtonWidget {
                    id: continueButton
                    objectName: "inviteLinkContinue"
                    width: parent.width
                    activeFocusOnTab: true
                    text: view.texts["continue"]
                    options.width: continueButton.width
                    options.height: 40
                    options.borderRadius: 40
                    options.color: KivoTheme.primary700
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: KivoTheme.secondaryBackground})
                    action: function () { view.viewState.continueOn() }
                }
            }
        }
    }
}
