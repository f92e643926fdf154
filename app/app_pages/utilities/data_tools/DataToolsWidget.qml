import QtQuick
import QtQuick.Layouts
import Dovra

// The data tools page: back, then the export, import and (for testing profiles) bank
// entries. Behaviour lives in DataToolsWidgetState.
Item {
    id: page
    objectName: "dataToolsPage"
    property RoutePageEntry routePage
    readonly property alias pageState: tools
    readonly property string lang: LocalizationsScope.languageCode

    DataToolsWidgetState { id: tools }
    Component.onCompleted: tools.pageShown()

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    component Entry: Item {
        id: entry
        property string icon
        property string label
        signal tapped()
        Layout.fillWidth: true
        implicitHeight: face.implicitHeight
        KivoShadow { target: face; color: Qt.rgba(0, 0, 0, 0.04); offsetY: 2; blur: 8 }
        Rectangle {
            id: face
            anchors.fill: parent
            implicitHeight: entryRow.implicitHeight + 24
            radius: 16
            color: KivoTheme.secondaryBackground
            border.width: 1
            border.color: KivoTheme.alternate
            Row {
                id: entryRow
                anchors { left: parent.left; leftMargin: 16; right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                spacing: 12
                KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.icon; size: 20; color: KivoTheme.primaryText }
                KivoText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: entry.label
                    textStyle: KivoTheme.bodyMedium
                }
            }
        }
        TapHandler { onTapped: entry.tapped() }
    }

    Flickable {
        anchors.fill: parent
        anchors.margins: 20
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ColumnLayout {
            id: column
            width: parent.width
            spacing: 12
            KivoIconButton {
                objectName: "backButton"
                Layout.preferredWidth: 40
                Layout.preferredHeight: 40
                iconName: "chevron_left"
                iconSize: 20
                action: function () { tools.goBack() }
            }
            Entry {
                objectName: "dataToolsExport"
                icon: "outbox"
                label: CatalogueText.get("tvyidkoo", page.lang) // Export CSV
                onTapped: tools.openExport(page.Window.window)
            }
            Entry {
                objectName: "dataToolsImport"
                icon: "inbox"
                label: CatalogueText.get("i3f6zxew", page.lang) // Import CSV
                onTapped: tools.openImport(page.Window.window)
            }
            Entry {
                objectName: "dataToolsBank"
                visible: tools.showBankEntry
                icon: "account_balance"
                label: CatalogueText.get("8m49991s", page.lang) // Connect bank
            }
        }
    }
}
