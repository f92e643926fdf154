import QtQuick
import Dovra

// The tab bar page: the selected tab's page above a fixed four-item bottom bar.
Item {
    id: page
    objectName: "navBarPage"
    property string initialPage: ""
    property RoutePageEntry routePage

    NavBarPageState {
        id: navState
        initialPage: page.initialPage
    }

    Loader {
        id: body
        objectName: "navBarBody"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: bar.top }
        // Rebuilt on every switch: a tab's page starts afresh when the user returns.
        Component.onCompleted: setSource(navState.currentPageUrl)
        Connections {
            target: navState
            function onCurrentChanged() { body.setSource(navState.currentPageUrl) }
        }
    }

    Rectangle {
        id: bar
        objectName: "navBar"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 64
        color: KivoTheme.secondaryBackground

        Rectangle {
            anchors { left: parent.left; right: parent.right; top: parent.top }
            height: 1
            color: KivoTheme.alternate
        }

        Row {
            anchors.fill: parent
            Repeater {
                model: navState.tabs
                delegate: Item {
                    id: tab
                    required property var modelData
                    required property int index
                    readonly property bool selected: index === navState.currentIndex
                    objectName: "navTab_" + modelData.key
                    width: bar.width / 4
                    height: bar.height

                    Column {
                        anchors.centerIn: parent
                        spacing: 4
                        KivoIcon {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: tab.modelData.icon
                            size: 20
                            color: tab.selected ? KivoTheme.primary : KivoTheme.secondaryText
                        }
                        KivoText {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: CatalogueText.get(tab.modelData.labelKey, LocalizationsScope.languageCode)
                            textStyle: KivoTheme.labelSmall
                            color: tab.selected ? KivoTheme.primary : KivoTheme.secondaryText
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: navState.selectTab(tab.index)
                    }
                }
            }
        }
    }
}
