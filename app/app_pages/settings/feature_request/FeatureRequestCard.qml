import QtQuick
import Dovra

// One open feature request: its title, description and status chip on the left, the
// thumb on the right, in the primary colour once the user has voted. Reached by Tab;
// Space or Enter is a tap on the thumb.
Rectangle {
    id: card
    required property var request
    // Casts or withdraws the vote; gives the task that runs it.
    property var vote: null

    implicitHeight: Math.max(texts.implicitHeight, thumb.height) + 32
    radius: 12
    color: KivoTheme.secondaryBackground
    border.width: activeFocus ? 2 : 0
    border.color: KivoTheme.primary
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: request.title

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Space || event.key === Qt.Key_Return || event.key === Qt.Key_Enter) {
            if (card.vote) card.vote()
            event.accepted = true
        }
    }

    Column {
        id: texts
        anchors { left: parent.left; right: thumb.left; top: parent.top; margins: 16; rightMargin: 32 }
        spacing: 4
        KivoText {
            objectName: "featureRequestTitle"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.request.title
            textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600})
        }
        KivoText {
            objectName: "featureRequestDescription"
            width: parent.width
            wrapMode: Text.Wrap
            text: card.request.description
            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
        }
        Item { width: 1; height: 16 }
        Rectangle {
            objectName: "featureRequestStatus"
            width: statusText.implicitWidth + 16
            height: statusText.implicitHeight + 6
            radius: height / 2
            color: KivoTheme.primaryBackground
            KivoText {
                id: statusText
                anchors.centerIn: parent
                text: card.request.status
                textStyle: TextStyleHelper.override(KivoTheme.labelSmall, {color: KivoTheme.secondaryText})
            }
        }
    }
    KivoIconButton {
        id: thumb
        objectName: "featureRequestVote_" + card.request.featureId
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; rightMargin: 16 }
        iconName: "thumb_up"
        iconSize: 24
        buttonSize: 44
        borderRadius: 22
        fillColor: KivoTheme.primaryBackground
        iconColor: card.request.voted ? KivoTheme.primary : KivoTheme.secondaryText
        showLoadingIndicator: true
        action: card.vote
    }
}
