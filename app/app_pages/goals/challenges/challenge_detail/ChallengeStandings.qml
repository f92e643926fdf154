import QtQuick
import Dovra

// A challenge's standings on their panel: the podium (second, first and third side by
// side, the first in the middle and raised, each with its medal, name, total, progress
// and place), then the places after it, each its rank, name and total.
GoalPanel {
    id: standings
    // The three places: {place, name, totalText, progressText}, second first.
    property var podium: []
    // The places after them: {rank, name, totalText}, in rank order.
    property var ranking: []

    // A line under a place's medal, centred and cut short.
    component PlaceLine: KivoText {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        elide: Text.ElideRight
    }

    height: content.implicitHeight + 32
    radius: 20
    Column {
        id: content
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16 }
        spacing: 12
        Row {
            id: podiumRow
            objectName: "podium"
            width: parent.width
            height: 210
            spacing: 8
            Repeater {
                model: standings.podium
                delegate: Item {
                    id: place
                    required property var modelData
                    required property int index
                    readonly property bool first: index === 1
                    readonly property color medal: index === 1 ? "#FFA500" : (index === 0 ? "#C0C0C0" : "#CD7F32")
                    objectName: "podiumPlace_" + modelData.place
                    width: (podiumRow.width - 2 * podiumRow.spacing) / 3
                    height: parent.height
                    Column {
                        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                        spacing: 4
                        KivoIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "emoji_events"; size: place.first ? 30 : 24; color: place.medal
                        }
                        PlaceLine { objectName: "placeName"; text: place.modelData.name; textStyle: KivoTheme.titleSmall }
                        PlaceLine { objectName: "placeTotal"; text: place.modelData.totalText; textStyle: KivoTheme.bodySmall }
                        PlaceLine {
                            objectName: "placeProgress"
                            elide: Text.ElideNone
                            text: place.modelData.progressText
                            textStyle: KivoTheme.bodySmall
                            color: KivoTheme.secondaryText
                        }
                        Rectangle {
                            width: parent.width
                            height: place.first ? 90 : (place.index === 0 ? 66 : 50)
                            radius: 12
                            gradient: Gradient {
                                GradientStop { position: 0; color: place.medal }
                                GradientStop { position: 1; color: Qt.rgba(place.medal.r, place.medal.g, place.medal.b, 0.25) }
                            }
                            KivoText {
                                anchors.centerIn: parent
                                text: place.modelData.place
                                textStyle: TextStyleHelper.override(KivoTheme.headlineMedium, {color: "white"})
                            }
                        }
                    }
                }
            }
        }
        Column {
            id: rankingColumn
            objectName: "ranking"
            visible: standings.ranking.length > 0
            width: parent.width
            spacing: 12
            Repeater {
                model: standings.ranking
                delegate: Item {
                    required property var modelData
                    objectName: "rank_" + modelData.rank
                    width: rankingColumn.width
                    height: 32
                    KivoText {
                        id: rankNumber
                        anchors.verticalCenter: parent.verticalCenter
                        width: 28
                        text: modelData.rank
                        textStyle: KivoTheme.titleSmall
                        color: KivoTheme.secondaryText
                    }
                    KivoText {
                        anchors { left: rankNumber.right; right: rankTotal.left; rightMargin: 8; verticalCenter: parent.verticalCenter }
                        elide: Text.ElideRight
                        text: modelData.name
                        textStyle: KivoTheme.bodyMedium
                    }
                    KivoText {
                        id: rankTotal
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        text: modelData.totalText
                        textStyle: KivoTheme.titleSmall
                    }
                }
            }
        }
    }
}
