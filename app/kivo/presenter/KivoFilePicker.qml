import QtQuick
import QtQuick.Controls
import Qt.labs.folderlistmodel
import Dovra

// The app's file picker on this desktop: the folders and files of one folder, folders
// first, with the way up and a cancel button. Each file shows its size and date on one
// line under its name, so the two never print over each other in a phone-wide window.
// It shows while the presenter asks for a file and hands the choice (or nothing) back.
KivoPopup {
    id: picker
    objectName: "filePicker"
    // Kept between openings: the next pick starts where the last one was.
    property url folder: AppPresenter.filePickStartFolder
    property bool picked: false

    x: 12
    y: 24
    width: parent ? parent.width - 24 : 366
    height: parent ? parent.height - 48 : 796
    padding: 0
    visible: AppPresenter.filePickOpen
    onAboutToShow: {
        picked = false
        rescan()
    }
    onClosed: if (!picked) AppPresenter.finishFilePick("")

    // "Images (*.png *.jpg)" -> ["*.png", "*.jpg"]; no filter shows every file.
    function globs(filters) {
        const all = []
        for (const filter of filters) {
            const inner = /\(([^)]*)\)/.exec(filter)
            for (const glob of (inner ? inner[1] : filter).split(" "))
                if (glob.length > 0) all.push(glob)
        }
        return all.length > 0 ? all : ["*"]
    }
    function choose(fileUrl) {
        picked = true
        AppPresenter.finishFilePick(fileUrl)
    }
    // The folder read afresh: the model keeps what it read (sizes, dates) while its
    // folder stays the same, and a file may have changed since the last opening.
    function rescan() {
        files.folder = ""
        files.folder = Qt.binding(function () { return picker.folder })
    }
    function sizeText(bytes) {
        return Qt.locale(LocalizationsScope.languageCode).formattedDataSize(bytes)
    }

    background: Rectangle { radius: 20; color: KivoTheme.secondaryBackground }

    FolderListModel {
        id: files
        folder: picker.folder
        nameFilters: picker.globs(AppPresenter.filePickFilters)
        showDirsFirst: true
        showDotAndDotDot: false
        sortCaseSensitive: false
    }

    contentItem: Column {
        Item {
            width: parent.width
            height: 56
            KivoIconButton {
                id: upButton
                objectName: "filePickerUp"
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                iconName: "arrow_upward"
                enabled: files.parentFolder.toString().length > 0
                action: function () { picker.folder = files.parentFolder }
            }
            KivoText {
                objectName: "filePickerFolder"
                anchors { left: upButton.right; right: parent.right; leftMargin: 8; rightMargin: 16
                          verticalCenter: parent.verticalCenter }
                elide: Text.ElideLeft
                text: decodeURIComponent(picker.folder.toString().replace("file://", ""))
                textStyle: KivoTheme.titleSmall
            }
        }
        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
        ListView {
            id: list
            objectName: "filePickerList"
            width: parent.width
            height: picker.availableHeight - 56 - 1 - 1 - 64
            clip: true
            model: files
            // A wheel notch steps the list three rows; a touchpad moves it by its pixels.
            WheelHandler {
                onWheel: (event) => {
                    const step = event.pixelDelta.y !== 0 ? event.pixelDelta.y : event.angleDelta.y / 120 * 3 * 56
                    const last = list.originY + Math.max(0, list.contentHeight - list.height)
                    list.contentY = Math.max(list.originY, Math.min(last, list.contentY - step))
                    event.accepted = true
                }
            }
            delegate: Item {
                id: row
                required property string fileName
                required property url fileUrl
                required property bool fileIsDir
                required property int fileSize
                required property date fileModified
                objectName: "filePickerRow_" + fileName
                width: list.width
                height: 56
                KivoIcon {
                    id: rowIcon
                    anchors { left: parent.left; leftMargin: 16; verticalCenter: parent.verticalCenter }
                    name: row.fileIsDir ? "folder" : "description"
                    size: 22
                    color: row.fileIsDir ? KivoTheme.primary : KivoTheme.secondaryText
                }
                Column {
                    anchors { left: rowIcon.right; right: parent.right; leftMargin: 12; rightMargin: 16
                              verticalCenter: parent.verticalCenter }
                    KivoText {
                        width: parent.width
                        elide: Text.ElideMiddle
                        text: row.fileName
                        textStyle: KivoTheme.bodyMedium
                    }
                    KivoText {
                        objectName: "filePickerDetails"
                        visible: !row.fileIsDir
                        width: parent.width
                        elide: Text.ElideRight
                        text: picker.sizeText(row.fileSize) + "  ·  "
                              + row.fileModified.toLocaleString(Qt.locale(LocalizationsScope.languageCode), Locale.ShortFormat)
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    }
                }
                TapHandler {
                    onTapped: row.fileIsDir ? (picker.folder = row.fileUrl) : picker.choose(row.fileUrl)
                }
            }
        }
        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
        Item {
            width: parent.width
            height: 64
            FFButtonWidget {
                objectName: "filePickerCancel"
                anchors { right: parent.right; rightMargin: 16; verticalCenter: parent.verticalCenter }
                text: AppPresenter.filePickCancelText
                showLoadingIndicator: false
                options.height: 40
                options.borderRadius: 12
                options.color: KivoTheme.lightGrey
                options.textStyle: KivoTheme.bodyMedium
                action: function () { picker.close() }
            }
        }
    }
}
