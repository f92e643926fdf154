import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The list page of every goal kind, the root of each kind's page: back and the page's
// title, or the selection bar; the money page links; "Hide completed" where the kind
// has it; the kind's filter pills; the list area (loading, the offline message, then
// what the kind draws there, `listArea`) and the add button. The defaults read a
// GoalListState; the page's own children are drawn over the page.
Item {
    id: view
    property RoutePageEntry routePage
    required property QtObject listState
    readonly property QtObject pageState: listState
    // The start of the page's objectNames: <prefix>SelectionClose, <prefix>SelectionText,
    // <prefix>DeleteButton, <prefix>PageLinks, <prefix>HideCompleted, <prefix>AddButton.
    required property string namePrefix
    property string offlineName: namePrefix + "Offline"
    property string titleKey
    // The money page links: this page's route and the catalogue key of each link.
    required property string route
    required property var linkKeys
    // The catalogue key of "Hide completed"; empty: the kind has no such choice.
    property string hideCompletedKey: ""
    // The filter pills ({value, key}), the value shown and the pills' objectName start.
    property var filterPills: []
    property var currentFilter
    property string filterNamePrefix
    signal filterChosen(var value)
    // Over the top bar, pushing it down while shown (a kind's offline banner).
    property alias aboveBar: aboveBarSlot.data
    property bool aboveBarShown: false
    property alias listArea: area.data
    // The loading and offline views over the whole page, the bars and links only with
    // the list shown (rather than in the list area under them).
    property bool statusOverPage: false
    property string addKey
    property int addButtonWidth: 160
    property bool addButtonShown: listState.online && listState.loadedOnce
    property Item addButton: GoalAddButton {
        objectName: view.namePrefix + "AddButton"
        visible: view.addButtonShown
        text: view.text(view.addKey)
        options.width: view.addButtonWidth
        action: function () { view.listState.addGoal() }
    }

    readonly property string language: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, view.language) }

    Component.onCompleted: listState.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: view.forceActiveFocus() }

    // Loading and offline, over the list area (or the whole page); under the bars.
    Item {
        x: view.statusOverPage ? 0 : layout.x + area.x
        y: view.statusOverPage ? 0 : layout.y + area.y
        width: view.statusOverPage ? view.width : area.width
        height: view.statusOverPage ? view.height : area.height
        BackendQueryLoadingWidget {
            anchors.centerIn: parent
            visible: view.listState.stage === GoalListState.Loading
        }
        OfflineFeatureMessageWidget {
            objectName: view.offlineName
            anchors.fill: parent
            visible: view.listState.stage === GoalListState.Offline
            onBackRequested: view.listState.goBack()
        }
    }

    ColumnLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12
        visible: !view.statusOverPage || view.listState.stage === GoalListState.Content

        ColumnLayout {
            id: aboveBarSlot
            Layout.fillWidth: true
            visible: view.aboveBarShown
        }
        RowLayout {
            Layout.fillWidth: true
            visible: !view.listState.selectionMode
            KivoIconButton {
                objectName: "backButton"
                iconName: "chevron_left"
                action: function () { view.listState.goBack() }
            }
            KivoText {
                Layout.fillWidth: true
                text: view.titleKey !== "" ? view.text(view.titleKey) : ""
                textStyle: KivoTheme.titleMedium
            }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: view.listState.selectionMode
            KivoIconButton {
                objectName: view.namePrefix + "SelectionClose"
                iconName: "close"
                action: function () { view.listState._toggleSelectionMode() }
            }
            KivoText {
                objectName: view.namePrefix + "SelectionText"
                Layout.fillWidth: true
                text: view.listState.selectionText
                textStyle: KivoTheme.titleMedium
            }
            KivoIconButton {
                objectName: view.namePrefix + "DeleteButton"
                iconName: "delete"
                iconColor: KivoTheme.error
                action: function () { view.listState._showDeleteDialog() }
            }
        }

        MoneyPageLinks {
            objectName: view.namePrefix + "PageLinks"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            currentRoute: view.route
            labelKeys: view.linkKeys
        }

        RowLayout {
            Layout.fillWidth: true
            visible: view.hideCompletedKey !== ""
            Item { Layout.fillWidth: true }
            KivoText { text: view.text(view.hideCompletedKey); textStyle: KivoTheme.labelMedium }
            KivoSwitch {
                objectName: view.namePrefix + "HideCompleted"
                checked: view.listState.hideCompleted
                onToggled: view.listState.hideCompleted = checked
            }
        }

        Row {
            visible: view.filterPills.length > 0
            spacing: 8
            Repeater {
                model: view.filterPills
                delegate: Rectangle {
                    required property var modelData
                    readonly property bool current: view.currentFilter === modelData.value
                    objectName: view.filterNamePrefix + modelData.value
                    width: pillText.implicitWidth + 32
                    height: 34
                    radius: 17
                    color: current ? KivoTheme.primary : KivoTheme.secondaryBackground
                    border.color: current ? KivoTheme.primary : KivoTheme.alternate
                    KivoText {
                        id: pillText
                        anchors.centerIn: parent
                        text: view.text(parent.modelData.key)
                        textStyle: KivoTheme.labelMedium
                        color: parent.current ? "white" : KivoTheme.primaryText
                    }
                    TapHandler { onTapped: view.filterChosen(parent.modelData.value) }
                }
            }
        }

        Item {
            id: area
            Layout.fillWidth: true
            Layout.fillHeight: true
        }
    }

    // Drawn over the page, as Control draws its background: a kind may give its own.
    Binding { target: view.addButton; property: "parent"; value: view; when: view.addButton !== null }
}
