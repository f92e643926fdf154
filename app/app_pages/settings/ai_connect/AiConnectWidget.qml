import QtQuick
import QtQuick.Layouts
import Dovra

// The AI connection page: the title with a close button, the introduction and one card
// of three steps, the first holding the connector link to copy. Behaviour lives in
// AiConnectWidgetState.
Item {
    id: page
    objectName: "aiConnectPage"
    property RoutePageEntry routePage
    readonly property alias pageState: connect

    AiConnectWidgetState { id: connect }

    // One step: its icon, its title, and when given its body and extra content below.
    component Step: RowLayout {
        id: step
        property string icon
        property string title
        property string body
        default property alias extra: extraColumn.data
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 36
            Layout.preferredHeight: 36
            radius: 18
            color: KivoTheme.primary100
            KivoIcon { anchors.centerIn: parent; name: step.icon; size: 20; color: KivoTheme.primary }
        }
        ColumnLayout {
            id: extraColumn
            Layout.fillWidth: true
            spacing: 4
            KivoText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: step.title
                textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
            }
            KivoText {
                Layout.fillWidth: true
                visible: step.body.length > 0
                wrapMode: Text.WordWrap
                text: step.body
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }
        }
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    RowLayout {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        KivoText {
            objectName: "aiConnectTitle"
            Layout.fillWidth: true
            wrapMode: Text.WordWrap
            text: connect.texts.title
            textStyle: TextStyleHelper.override(KivoTheme.headlineSmall, {fontWeight: 600})
        }
        KivoIconButton {
            objectName: "closeButton"
            Layout.alignment: Qt.AlignTop
            activeFocusOnTab: true
            iconName: "close"
            buttonSize: 40
            borderRadius: 20
            fillColor: KivoTheme.secondaryBackground
            action: function () { connect.close() }
        }
    }

    Flickable {
        id: body
        objectName: "aiConnectBody"
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom; topMargin: 8 }
        contentHeight: column.implicitHeight + 40
        flickableDirection: Flickable.VerticalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        ColumnLayout {
            id: column
            x: 16
            y: 8
            width: Math.min(body.width - 32, 600)
            spacing: 16

            KivoText {
                Layout.fillWidth: true
                wrapMode: Text.WordWrap
                text: connect.texts.intro
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: steps.implicitHeight + 32
                radius: 16
                color: KivoTheme.secondaryBackground
                border.width: 1
                border.color: KivoTheme.alternate

                ColumnLayout {
                    id: steps
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
                    spacing: 20

                    Step {
                        Layout.fillWidth: true
                        icon: "link"
                        title: connect.texts.copyLinkTitle

                        // The link and its copy button; a tap on either copies it.
                        KivoPressable {
                            id: linkBox
                            objectName: "linkBox"
                            Layout.fillWidth: true
                            Layout.topMargin: 6
                            implicitHeight: Math.max(linkText.implicitHeight + 20, 48)
                            onActivated: connect._copyLink()

                            Rectangle {
                                anchors.fill: parent
                                radius: 12
                                color: KivoTheme.primaryBackground
                                border.width: linkBox.activeFocus ? 2 : 1
                                border.color: linkBox.activeFocus ? KivoTheme.primary : KivoTheme.alternate
                            }
                            KivoText {
                                id: linkText
                                objectName: "linkText"
                                anchors { left: parent.left; right: copyButton.left; verticalCenter: parent.verticalCenter
                                          leftMargin: 12; rightMargin: 8 }
                                wrapMode: Text.WrapAnywhere
                                text: connect.connectorLink
                                textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {fontWeight: 500})
                            }
                            KivoIconButton {
                                id: copyButton
                                objectName: "copyLinkButton"
                                anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 4 }
                                activeFocusOnTab: true
                                iconName: "content_copy"
                                iconSize: 20
                                iconColor: KivoTheme.primary
                                buttonSize: 40
                                borderRadius: 20
                                action: function () { connect._copyLink() }
                            }
                        }
                    }
                    Step {
                        Layout.fillWidth: true
                        icon: "extension"
                        title: connect.texts.addToAppTitle
                        body: connect.texts.addToAppBody
                    }
                    Step {
                        Layout.fillWidth: true
                        icon: "verified_user"
                        title: connect.texts.signInTitle
                        body: connect.texts.signInBody
                    }
                }
            }
        }
    }
}
