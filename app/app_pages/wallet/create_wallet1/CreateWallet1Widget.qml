import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The first step of making a wallet: type, name, currency and the type's money fields,
// the invite switch, and Continue to the categories. Behaviour lives in
// CreateWallet1WidgetState.
Item {
    id: page
    objectName: "createWallet1Page"
    property RoutePageEntry routePage
    property var parameters: ({})
    readonly property alias pageState: step
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    CreateWallet1WidgetState {
        id: step
        parameters: page.parameters
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: footer.top }
        contentHeight: body.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: body
            x: 20
            y: 8
            width: scroller.width - 40
            spacing: 16

            Item {
                width: parent.width
                height: 48
                KivoIconButton {
                    objectName: "backButton"
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    iconName: "chevron_left"
                    iconSize: 28
                    action: function () { AppNavigation.router.safePop() }
                }
                KivoText {
                    anchors.centerIn: parent
                    text: page.text("4i6rrbjg") // Set up wallet
                    textStyle: KivoTheme.titleMedium
                }
            }

            Item {
                width: parent.width
                height: Math.max(avatar.height, bubble.height)
                DovraPersonalityWidget { id: avatar; anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    id: bubble
                    anchors.left: avatar.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(greeting.implicitWidth + 24, parent.width - avatar.width - 8)
                    height: greeting.implicitHeight + 16
                    radius: 14
                    color: KivoTheme.primary50
                    transformOrigin: Item.Left
                    scale: 0.6
                    opacity: 0
                    Component.onCompleted: { scale = 1; opacity = 1 }
                    Behavior on scale { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 400; easing.type: Easing.OutBack } }
                    Behavior on opacity { NumberAnimation { duration: ReduceMotion.enabled ? 0 : 400 } }
                    KivoText {
                        id: greeting
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, bubble.parent.width - avatar.width - 32)
                        wrapMode: Text.WordWrap
                        text: page.text("csncwfoj") // Let's set up your wallet!
                        textStyle: KivoTheme.bodyMedium
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6
                visible: !step.isLinkingBank
                KivoText { text: page.text("wallet_type"); textStyle: KivoTheme.titleSmall } // Wallet type
                KivoText {
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: page.text("wallet_type_description") // Choose whether this is a cash wallet or credit card
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                }
                Row {
                    width: parent.width
                    spacing: 12
                    topPadding: 4
                    Repeater {
                        model: [{type: "cash", icon: "account_balance_wallet", key: "cash"},
                                {type: "credit", icon: "credit_card", key: "credit_card"}]
                        delegate: Rectangle {
                            required property var modelData
                            readonly property bool chosen: step.walletType === modelData.type
                            objectName: "walletTypeTile_" + modelData.type
                            width: (parent.width - 12) / 2
                            height: 72
                            radius: 14
                            color: chosen ? KivoTheme.primary50 : KivoTheme.secondaryBackground
                            border.width: chosen ? 2 : 1
                            border.color: chosen ? KivoTheme.primary : KivoTheme.alternate
                            Column {
                                anchors.centerIn: parent
                                spacing: 4
                                KivoIcon {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    name: modelData.icon
                                    size: 24
                                    color: chosen ? KivoTheme.primary : KivoTheme.secondaryText
                                }
                                KivoText {
                                    anchors.horizontalCenter: parent.horizontalCenter
                                    text: page.text(modelData.key) // Cash / Credit Card
                                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium,
                                                                        {fontWeight: chosen ? 700 : 400})
                                }
                            }
                            TapHandler { onTapped: step.chooseType(modelData.type) }
                        }
                    }
                }
            }

            Column {
                width: parent.width
                spacing: 6
                KivoText { text: page.text("evtj565i"); textStyle: KivoTheme.titleSmall } // Wallet name
                TextField {
                    id: nameField
                    objectName: "walletNameField"
                    width: parent.width
                    padding: 16
                    placeholderText: page.text("jrbxb7wl") // Japan trip
                    placeholderTextColor: KivoTheme.secondaryText
                    font: KivoTheme.bodyMedium.font
                    color: KivoTheme.primaryText
                    background: Rectangle {
                        radius: 12
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: step.nameError.length > 0 ? KivoTheme.error
                                    : nameField.activeFocus ? KivoTheme.primary : KivoTheme.alternate
                    }
                    onTextEdited: step.name = text
                    // Return does what Continue does.
                    onAccepted: step.submit()
                }
                KivoText {
                    objectName: "walletNameError"
                    visible: step.nameError.length > 0
                    x: 16
                    text: step.nameError
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                }
            }

            Column {
                width: parent.width
                spacing: 6
                // "Currency - " without its hyphen
                KivoText { text: page.text("2zud7h18").replace(/\s*-\s*$/, ""); textStyle: KivoTheme.titleSmall }
                Rectangle {
                    width: parent.width
                    height: 50
                    radius: 12
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    KivoText {
                        objectName: "walletCurrencyText"
                        anchors.left: parent.left
                        anchors.leftMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        text: step.currencyText
                        textStyle: KivoTheme.bodyMedium
                    }
                    CurrencyPickerv2 {
                        anchors.fill: parent
                        initialCode: step.currencyCode
                    }
                }
            }

            Loader {
                width: parent.width
                active: !step.isCredit
                visible: active
                sourceComponent: Column {
                    spacing: 6
                    KivoText { text: page.text("8a0vupyk"); textStyle: KivoTheme.titleSmall } // Initial balance
                    CommaTextField {
                        objectName: "initialBalance"
                        width: parent.width
                        hintText: "0"
                        onValueEdited: function (plain) { step.setInitialBalanceText(plain) }
                    }
                }
            }

            Loader {
                width: parent.width
                active: step.isCredit && !step.isLinkingBank
                visible: active
                sourceComponent: Column {
                    spacing: 16
                    Column {
                        width: parent.width
                        spacing: 6
                        KivoText { text: page.text("credit_limit"); textStyle: KivoTheme.titleSmall } // Credit limit
                        CommaTextField {
                            objectName: "creditLimit"
                            width: parent.width
                            hintText: "0"
                            errorText: step.creditLimitError
                            onValueEdited: function (plain) { step.setCreditLimitText(plain) }
                        }
                    }
                    Column {
                        width: parent.width
                        spacing: 6
                        // Enter your outstanding balance
                        KivoText { text: page.text("outstanding_balance_title"); textStyle: KivoTheme.titleSmall }
                        CommaTextField {
                            objectName: "outstandingBalance"
                            width: parent.width
                            hintText: "0"
                            onValueEdited: function (plain) { step.setOutstandingBalanceText(plain) }
                        }
                    }
                    Rectangle {
                        objectName: "dueDateRow"
                        width: parent.width
                        height: 50
                        radius: 12
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: KivoTheme.alternate
                        KivoText {
                            anchors.left: parent.left
                            anchors.leftMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.text("due_date") // Due date
                            textStyle: KivoTheme.bodyMedium
                        }
                        KivoText {
                            objectName: "dueDateValue"
                            anchors.right: parent.right
                            anchors.rightMargin: 16
                            anchors.verticalCenter: parent.verticalCenter
                            text: step.dueDateText
                            textStyle: TextStyleHelper.override(KivoTheme.bodyMedium,
                                                                {color: step.dueDate > 0 ? KivoTheme.primaryText : KivoTheme.secondaryText})
                        }
                        TapHandler {
                            onTapped: dueDatePicker.show(step.dueDate > 0 ? step.dueDate : null,
                                                         function (day) { step.setDueDate(day) })
                        }
                    }
                }
            }

            Item {
                width: parent.width
                height: 48
                visible: !step.isLinkingBank
                KivoText {
                    anchors.left: parent.left
                    anchors.right: inviteSwitch.left
                    anchors.rightMargin: 12
                    anchors.verticalCenter: parent.verticalCenter
                    wrapMode: Text.WordWrap
                    text: page.text("4v0jhd3j") // Invite others to manage wallet together
                    textStyle: KivoTheme.bodyMedium
                }
                KivoSwitch {
                    id: inviteSwitch
                    objectName: "inviteOthersSwitch"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    checked: step.inviteOthers
                    onToggled: step.inviteOthers = checked
                }
            }
        }
    }

    Rectangle {
        id: footer
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: 82
        color: KivoTheme.primaryBackground
        FFButtonWidget {
            objectName: "createWallet1Continue"
            anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: 20 }
            text: page.text("w2w0k2u6") // Continue
            options.height: 50
            options.borderRadius: 16
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { step.submit() }
        }
    }

    DueDatePickerWidget { id: dueDatePicker }
}
