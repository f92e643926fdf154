import QtQuick
import QtQuick.Layouts
import Dovra

// The home budget card: the title with the link to every budget, then up to three
// budget lines with their category icons, bar, figures and days left. Nothing at all
// when there is no budget to show.
Item {
    id: card
    objectName: "homeBudgetCard"
    readonly property alias cardState: budgets
    // The page it stands on, whose redraws after a change of the wallet selection it
    // follows (none: the app state's notifications only).
    property HomePageWidgetState homeState: null

    HomeBudgetCardWidgetState { id: budgets }
    Connections {
        target: card.homeState
        function onSelectionChanged() { budgets.refresh() }
    }

    function statusColor(status) {
        return status === "error" ? KivoTheme.error
             : status === "warning" ? KivoTheme.warning
             : status === "success" ? KivoTheme.success
             : KivoTheme.primary
    }

    visible: budgets.shown
    implicitHeight: budgets.shown ? box.implicitHeight : 0

    KivoShadow { target: box; color: Qt.rgba(0, 0, 0, 0.06); offsetY: 2; blur: 8 }
    Rectangle {
        id: box
        width: parent.width
        implicitHeight: content.implicitHeight + 32
        radius: 16
        color: KivoTheme.secondaryBackground
        border.width: 1
        border.color: KivoTheme.alternate

        ColumnLayout {
            id: content
            x: 16; y: 16
            width: parent.width - 32
            spacing: 12

            Item {
                Layout.fillWidth: true
                Layout.preferredHeight: 24
                KivoText {
                    objectName: "budgetCardTitle"
                    anchors { left: parent.left; right: parent.right; leftMargin: 88; rightMargin: 88; verticalCenter: parent.verticalCenter }
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    text: budgets.title
                    textStyle: KivoTheme.titleSmall
                }
                Row {
                    anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                    spacing: 2
                    KivoText {
                        objectName: "budgetCardLink"
                        anchors.verticalCenter: parent.verticalCenter
                        text: budgets.linkText
                        textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: KivoTheme.secondaryText})
                    }
                    KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "chevron_right"; size: 18; color: KivoTheme.secondaryText }
                }
                MouseArea {
                    anchors { right: parent.right; top: parent.top; bottom: parent.bottom }
                    width: 88
                    onClicked: budgets.tapSeeAll()
                }
            }

            Repeater {
                model: budgets.rows
                delegate: ColumnLayout {
                    id: line
                    required property var modelData
                    required property int index
                    objectName: "budgetCardRow_" + index
                    Layout.fillWidth: true
                    spacing: 12
                    Rectangle {
                        visible: line.index > 0
                        Layout.fillWidth: true
                        Layout.preferredHeight: 1
                        color: KivoTheme.alternate
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12
                        BudgetCategoryAvatar {
                            Layout.alignment: Qt.AlignVCenter
                            icons: line.modelData.icons
                            badge: line.modelData.badge
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 6
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                KivoText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: line.modelData.title
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 500})
                                }
                                KivoText {
                                    objectName: "budgetRemaining_" + line.index
                                    text: line.modelData.remainingText
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {
                                        fontWeight: 600, color: line.modelData.remainingIsError ? KivoTheme.error : KivoTheme.primaryText})
                                }
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                Layout.preferredHeight: 8
                                radius: 4
                                color: KivoTheme.lightGrey
                                Rectangle {
                                    objectName: "budgetBar_" + line.index
                                    property real progress: 0
                                    height: parent.height
                                    width: parent.width * progress
                                    radius: 4
                                    color: card.statusColor(line.modelData.status)
                                    Behavior on progress { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
                                    Component.onCompleted: progress = Qt.binding(function () { return line.modelData.progress })
                                }
                            }
                            RowLayout {
                                Layout.fillWidth: true
                                spacing: 8
                                KivoText {
                                    Layout.fillWidth: true
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: line.modelData.spentText
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                                KivoText {
                                    visible: text.length > 0
                                    text: line.modelData.daysText
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                        }
                    }
                    TapHandler { onTapped: budgets.tapRow(line.index) }
                }
            }
        }
    }
}
