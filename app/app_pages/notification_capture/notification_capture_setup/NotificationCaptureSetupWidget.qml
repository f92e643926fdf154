import QtQuick
import QtQuick.Controls
import Dovra

// Turning on the capture of payment notifications for a wallet: the introduction with
// its preview, the access step, or (access granted) the switch. Behaviour lives in
// NotificationCaptureSetupWidgetState.
Item {
    id: page
    objectName: "notificationCaptureSetupPage"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: setup
    readonly property string lang: LocalizationsScope.languageCode
    readonly property var texts: setup.texts(page.lang)
    readonly property var sample: setup.preview(page.lang)
    // On the access step, going back shows the introduction again.
    readonly property bool blocksBack: setup.backStaysOnPage

    NotificationCaptureSetupWidgetState { id: setup; parameters: page.parameters }

    function goBack() {
        if (!setup.back()) AppNavigation.router.safePop()
    }
    focus: true
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Escape || event.key === Qt.Key_Back) && setup.backStaysOnPage) {
            setup.back()
            event.accepted = true
        }
    }
    TapHandler {
        acceptedButtons: Qt.BackButton
        enabled: setup.backStaysOnPage
        onTapped: setup.back()
    }

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }

    component Card: Rectangle {
        default property alias content: inner.data
        width: parent ? parent.width : 0
        height: inner.implicitHeight + 24
        radius: 12
        color: KivoTheme.secondaryBackground
        Column { id: inner; x: 12; y: 12; width: parent.width - 24; spacing: 6 }
    }
    component NotificationCard: Card {
        property string bank
        property string message
        Row {
            spacing: 10
            Rectangle {
                width: 32; height: 32; radius: 16; color: KivoTheme.primary
                KivoIcon { anchors.centerIn: parent; name: "account_balance"; size: 18; color: "white" }
            }
            Column {
                width: 220
                KivoText { text: bank; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 700}) }
                KivoText { width: parent.width; text: message; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight; textStyle: KivoTheme.bodySmall }
            }
        }
    }
    component TransactionCard: Card {
        property string icon
        property string category
        property string payee
        property string amount
        property color amountColor
        Item {
            width: parent.width
            height: 40
            Row {
                spacing: 10
                CategoryIconWidget { iconImageUrl: icon; diameter: 40; imageSize: 24 }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    KivoText { text: category; elide: Text.ElideRight; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600}) }
                    KivoText { text: payee; textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText}) }
                }
            }
            Row {
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: 4
                KivoIcon { name: "expand_more"; size: 16; color: KivoTheme.secondaryText }
                KivoText { text: amount; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 600, color: amountColor}) }
            }
        }
    }
    component AssurancePoint: Column {
        property string icon
        property string heading
        property string body
        width: parent ? parent.width : 0
        spacing: 2
        Row {
            spacing: 8
            KivoIcon { name: icon; size: 20; color: KivoTheme.primary }
            KivoText { text: heading; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 700}) }
        }
        KivoText { width: parent.width; wrapMode: Text.Wrap; text: body; textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText}) }
    }

    Item {
        id: header
        x: 20; y: 8
        width: parent.width - 40
        height: 48
        KivoIconButton {
            objectName: "backButton"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            visible: !setup.showsClose
            iconName: "chevron_left"
            iconSize: 28
            action: function () { page.goBack() }
        }
        KivoText {
            anchors.left: parent.left
            anchors.right: closeButton.left
            anchors.verticalCenter: parent.verticalCenter
            visible: setup.showsClose
            wrapMode: Text.Wrap
            text: page.texts.introTitle
            textStyle: KivoTheme.titleMedium
        }
        KivoIconButton {
            id: closeButton
            objectName: "closeButton"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: setup.showsClose
            iconName: "close"
            action: function () { AppNavigation.router.safePop() }
        }
    }

    KivoSpinner { anchors.centerIn: parent; visible: !setup.checked }

    Flickable {
        id: scroller
        visible: setup.checked
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: footer.top; margins: 20 }
        contentHeight: Math.max(height, steps.implicitHeight)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: steps
            width: scroller.width
            spacing: 16

            Card {
                objectName: "captureSwitchCard"
                visible: setup.permissionGranted
                Item {
                    width: parent.width
                    height: 44
                    KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "notifications"; size: 24; color: KivoTheme.primary }
                    Column {
                        x: 36
                        anchors.verticalCenter: parent.verticalCenter
                        KivoText { text: page.texts.captureTitle; textStyle: TextStyleHelper.override(KivoTheme.bodyLarge, {fontWeight: 600}) }
                        KivoText { text: page.texts.captureOff; textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText}) }
                    }
                    KivoSwitch {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: false
                        onToggled: { setup.setCaptureOn(checked); checked = false }
                    }
                }
            }

            // The introduction.
            Column {
                objectName: "captureIntroStep"
                visible: !setup.permissionGranted && !setup.onAccessStep
                width: parent.width
                spacing: 16
                KivoText { width: parent.width; wrapMode: Text.Wrap; text: page.texts.introText; textStyle: KivoTheme.bodyLarge }
                Item {
                    width: parent.width
                    height: preview.implicitHeight + 40
                    StretchedGlow { anchors.fill: parent }
                    Column {
                        id: preview
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 24, 300)
                        spacing: 8
                        NotificationCard { bank: page.sample.bank1; message: page.sample.message1 }
                        NotificationCard { bank: page.sample.bank2; message: page.sample.message2 }
                        KivoIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "arrow_downward"; size: 24; color: KivoTheme.primary }
                        TransactionCard {
                            icon: setup.sharedIconUrl("Food & Drinks/burger.png")
                            category: page.texts.foodDrinks; payee: page.sample.expensePayee
                            amount: page.sample.expenseAmount; amountColor: "#FF5963"
                        }
                        TransactionCard {
                            icon: setup.sharedIconUrl("Money & Work/salary.png")
                            category: page.texts.salary; payee: page.sample.incomePayee
                            amount: page.sample.incomeAmount; amountColor: "#249689"
                        }
                    }
                }
            }

            // The access step.
            Column {
                objectName: "captureAccessStep"
                visible: !setup.permissionGranted && setup.onAccessStep
                width: parent.width
                spacing: 16
                KivoText { width: parent.width; wrapMode: Text.Wrap; text: page.texts.accessText; textStyle: KivoTheme.bodyLarge }
                Item {
                    width: parent.width
                    height: accessList.implicitHeight + 40
                    StretchedGlow { anchors.fill: parent }
                    Column {
                        id: accessList
                        anchors.centerIn: parent
                        width: Math.min(parent.width - 24, 300)
                        spacing: 8
                        Card {
                            KivoText { text: page.texts.accessListTitle; textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {fontWeight: 700}) }
                            Rectangle { width: parent.width * 0.7; height: 10; radius: 5; color: KivoTheme.alternate }
                            Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                            Item {
                                width: parent.width
                                height: 32
                                Row {
                                    anchors.verticalCenter: parent.verticalCenter
                                    spacing: 8
                                    Image { source: "qrc:/qt/qml/Dovra/assets/images/Welcome_Icon.png"; width: 28; height: 28; sourceSize: Qt.size(56, 56) }
                                    KivoText { anchors.verticalCenter: parent.verticalCenter; text: "Dovra"; textStyle: KivoTheme.bodyMedium }
                                }
                                KivoSwitch { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter; checked: true; enabled: false }
                            }
                            Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                            Rectangle { width: parent.width * 0.5; height: 10; radius: 5; color: KivoTheme.alternate }
                        }
                        KivoText {
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            wrapMode: Text.Wrap
                            text: page.texts.accessCaption
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                    }
                }
                Card {
                    AssurancePoint { icon: "account_balance"; heading: page.texts.point1Title; body: page.texts.point1Text }
                    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                    AssurancePoint { icon: "auto_awesome"; heading: page.texts.point2Title; body: page.texts.point2Text }
                    Rectangle { width: parent.width; height: 1; color: KivoTheme.alternate }
                    AssurancePoint { icon: "toggle_off"; heading: page.texts.point3Title; body: page.texts.point3Text }
                }
            }
        }
    }

    Item {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 20 }
        height: footerButton.visible ? 50 : 0
        FFButtonWidget {
            id: footerButton
            objectName: setup.onAccessStep ? "captureAllowButton" : "captureContinueButton"
            visible: setup.checked && !setup.permissionGranted
            width: parent.width
            text: setup.onAccessStep ? page.texts.allow : page.texts.continue
            action: function () { if (setup.onAccessStep) setup.allowAccess(); else setup.continueToAccess() }
            options.height: 50
            options.borderRadius: 12
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {fontWeight: 600, color: "white"})
        }
    }
}
