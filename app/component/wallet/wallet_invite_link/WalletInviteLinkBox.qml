import QtQuick
import QtQuick.Layouts
import Dovra

// A wallet invitation link in a bordered box ("…" until there is one), with copy and
// share buttons and, when `removeAction` is given, a red remove button.
Rectangle {
    id: box
    property string link
    property var removeAction: null
    signal copyRequested()
    // `anchor`: the share button's rectangle in the window.
    signal shareRequested(rect anchor)

    implicitHeight: 56
    radius: 16
    color: "transparent"
    border.width: 1
    border.color: KivoTheme.alternate

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 4
        spacing: 0
        KivoText {
            objectName: "inviteLinkText"
            Layout.fillWidth: true
            elide: Text.ElideRight
            maximumLineCount: 1
            text: box.link.length > 0 ? box.link : "…"
            textStyle: KivoTheme.bodyMedium
        }
        KivoIconButton {
            objectName: "copyInviteLink"
            iconName: "content_copy"
            iconSize: 20
            action: function () { box.copyRequested() }
        }
        KivoIconButton {
            id: shareButton
            objectName: "shareInviteLink"
            iconName: "share"
            iconSize: 20
            action: function () {
                const at = shareButton.mapToItem(null, 0, 0)
                box.shareRequested(Qt.rect(at.x, at.y, shareButton.width, shareButton.height))
            }
        }
        KivoIconButton {
            objectName: "removeInviteLink"
            visible: box.removeAction !== null
            iconName: "delete"
            iconSize: 20
            iconColor: KivoTheme.error
            action: box.removeAction
        }
    }
}
