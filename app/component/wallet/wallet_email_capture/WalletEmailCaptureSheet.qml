import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The sheet with the wallet's forwarding address (opened through
// WalletEmailCaptureWidget.show). Behaviour lives in WalletEmailCaptureWidgetState.
KivoSheet {
    id: sheet
    objectName: "walletEmailCaptureSheet"
    property alias walletId: captureState.walletId
    readonly property alias sheetState: captureState
    readonly property string lang: LocalizationsScope.languageCode
    readonly property var texts: captureState.texts(sheet.lang)

    bottomPadding: 20 + Qt.inputMethod.keyboardRectangle.height
    onClosed: captureState.dispose()

    WalletEmailCaptureWidgetState { id: captureState }
    Component.onCompleted: captureState.start()

    component Step: RowLayout {
        property string number
        property string heading
        property string body
        width: parent ? parent.width : 0
        spacing: 12
        Rectangle {
            Layout.alignment: Qt.AlignTop
            width: 24; height: 24; radius: 12
            color: KivoTheme.primary
            KivoText { anchors.centerIn: parent; text: parent.parent.number; textStyle: TextStyleHelper.override(KivoTheme.labelMedium, {color: "white"}) }
        }
        Column {
            Layout.fillWidth: true
            spacing: 2
            KivoText { width: parent.width; wrapMode: Text.Wrap; text: parent.parent.heading; textStyle: KivoTheme.titleSmall }
            KivoText {
                width: parent.width
                wrapMode: Text.Wrap
                text: parent.parent.body
                textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
            }
        }
    }

    Column {
        width: parent.width
        spacing: 12
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.texts.title
            textStyle: KivoTheme.titleMedium
        }
        Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }

        OfflineFeatureMessageWidget {
            objectName: "emailCaptureOffline"
            width: parent.width
            compact: true
            visible: !captureState.online && captureState.addressState !== WalletEmailCaptureWidgetState.Known
        }
        Flickable {
            objectName: "emailCaptureSteps"
            width: parent.width
            height: Math.min(contentHeight, (sheet.parent ? sheet.parent.height * 0.85 : 600) - 120)
            contentHeight: steps.implicitHeight
            clip: true
            visible: !offlineShown()
            function offlineShown() { return !captureState.online && captureState.addressState !== WalletEmailCaptureWidgetState.Known }
            Column {
                id: steps
                width: parent.width
                spacing: 16
                Repeater {
                    model: sheet.texts.steps
                    delegate: Step {
                        required property var modelData
                        required property int index
                        width: steps.width
                        number: String(index + 1)
                        heading: modelData.title
                        body: modelData.text
                    }
                }
                KivoText { text: sheet.texts.addressLabel; textStyle: KivoTheme.titleSmall }
                Rectangle {
                    objectName: "addressRow"
                    width: parent.width
                    implicitHeight: Math.max(48, addressContent.implicitHeight + 24)
                    radius: 12
                    color: "transparent"
                    border.width: 1
                    border.color: KivoTheme.alternate
                    RowLayout {
                        id: addressContent
                        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 12; rightMargin: 4 }
                        spacing: 8
                        InlineLoadingWidget {
                            visible: captureState.addressState === WalletEmailCaptureWidgetState.Preparing
                            size: 16
                        }
                        KivoText {
                            objectName: "addressPreparing"
                            visible: captureState.addressState === WalletEmailCaptureWidgetState.Preparing
                            Layout.fillWidth: true
                            text: sheet.texts.preparing
                            textStyle: KivoTheme.bodyMedium
                        }
                        Item {
                            objectName: "addressRetry"
                            visible: captureState.addressState === WalletEmailCaptureWidgetState.Retry
                            Layout.fillWidth: true
                            implicitHeight: retryRow.implicitHeight
                            Row {
                                id: retryRow
                                spacing: 6
                                KivoIcon { name: "refresh"; size: 18; color: KivoTheme.primary }
                                KivoText { text: sheet.texts.loadFailed; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.primary}) }
                            }
                            TapHandler { onTapped: captureState.fetch() }
                        }
                        TextEdit {
                            objectName: "addressText"
                            visible: captureState.addressState === WalletEmailCaptureWidgetState.Known
                            Layout.fillWidth: true
                            readOnly: true
                            selectByMouse: true
                            wrapMode: TextEdit.WrapAnywhere
                            text: captureState.address
                            color: KivoTheme.primaryText
                            font: KivoTheme.bodyLarge.font
                        }
                        KivoIconButton {
                            objectName: "copyAddress"
                            visible: captureState.addressState === WalletEmailCaptureWidgetState.Known
                            iconName: "content_copy"
                            iconSize: 20
                            action: function () { captureState.copy() }
                        }
                    }
                }
                KivoText {
                    objectName: "emailTip"
                    width: parent.width
                    wrapMode: Text.Wrap
                    textFormat: Text.StyledText
                    linkColor: KivoTheme.primary
                    text: captureState.notificationsAllowed
                          ? sheet.texts.tip
                          : sheet.texts.tip + "<a href=\"settings\"><u>" + sheet.texts.allowNotifications + "</u></a>"
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    onLinkActivated: captureState.allowNotifications()
                }
            }
        }
    }
}
