import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The photo-source sheet: gallery or camera. Closing it without a choice answers -1.
KivoSheet {
    id: sheet
    objectName: "mediaSourceSheet"
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    visible: AppPresenter.sourceSheetOpen
    property int choice: -1
    onOpened: choice = -1
    onClosed: AppPresenter.finishSourceSheet(choice)

    component SourceRow: Rectangle {
        property string iconName
        property string label
        property int index
        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 6
        Layout.bottomMargin: 6
        implicitHeight: rowContent.implicitHeight + 28
        radius: 12
        color: KivoTheme.primary100
        border.color: KivoTheme.primary300
        border.width: 1
        RowLayout {
            id: rowContent
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 14
            Rectangle {
                implicitWidth: 40; implicitHeight: 40; radius: 8
                color: KivoTheme.secondaryBackground
                KivoIcon { anchors.centerIn: parent; name: iconName; size: 24; color: KivoTheme.primary700 }
            }
            KivoText { Layout.fillWidth: true; text: label; textStyle: KivoTheme.bodyLarge }
            KivoIcon { name: "chevron_right"; size: 24; color: KivoTheme.primary700 }
        }
        MouseArea {
            anchors.fill: parent
            onClicked: { sheet.choice = index; sheet.close() }
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 8
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: AppPresenter.sourceSheetTexts.title || ""
            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {color: KivoTheme.secondaryText})
        }
        SourceRow { objectName: "sourcePhotoGallery"; iconName: "photo_library"; index: 0
                    label: AppPresenter.sourceSheetTexts.photoGallery || "" }
        SourceRow { objectName: "sourceCamera"; iconName: "photo_camera"; index: 1
                    label: AppPresenter.sourceSheetTexts.camera || "" }
        Item { Layout.preferredHeight: 16 }
    }
}
