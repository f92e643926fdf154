import QtQuick
import QtQuick.Controls.Basic
import Dovra

// The AI budget entry page: the assistant's greeting, the current wallet, the 50/30/20
// explanation, income with its interval, lifestyle and the budget's interval, and
// "Create my budget", which shows the progress card while the proposal is made.
Item {
    id: page
    objectName: "budgetwithAIEntryPage"
    property RoutePageEntry routePage
    property bool isOnboarding: false
    readonly property alias pageState: entry
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    BudgetwithAIEntryWidgetState {
        id: entry
        isOnboarding: page.isOnboarding
    }

    Rectangle {
        anchors.fill: parent
        color: KivoTheme.primaryBackground
        TapHandler { onTapped: page.forceActiveFocus() }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentHeight: body.implicitHeight + 48
        clip: true

        Column {
            id: body
            x: 20
            y: 16
            width: scroller.width - 40
            spacing: 16

            Item {
                width: parent.width
                height: Math.max(avatar.height, 64)
                DovraPersonalityWidget { id: avatar; anchors.verticalCenter: parent.verticalCenter }
                Rectangle {
                    id: bubble
                    objectName: "greetingBubble"
                    anchors.left: avatar.right
                    anchors.leftMargin: 8
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.min(greeting.implicitWidth + 24, parent.width - avatar.width - 64)
                    height: greeting.implicitHeight + 16
                    radius: 14
                    color: KivoTheme.primary50
                    transform: Rotation {
                        id: flip
                        origin.x: 0; origin.y: bubble.height / 2
                        axis { x: 0; y: 1; z: 0 }
                        angle: 90
                        NumberAnimation on angle { to: 0; duration: ReduceMotion.enabled ? 0 : 600; easing.type: Easing.OutBack }
                    }
                    KivoText {
                        id: greeting
                        anchors.centerIn: parent
                        width: parent.width - 24
                        wrapMode: Text.WordWrap
                        text: page.text("o5b7vj1o") // Let me customize your budget!
                        textStyle: KivoTheme.bodyMedium
                    }
                }
                KivoIconButton {
                    objectName: "closeButton"
                    visible: !entry.isOnboarding
                    anchors.right: parent.right
                    anchors.top: parent.top
                    iconName: "close"
                    buttonSize: 40
                    borderRadius: 20
                    fillColor: KivoTheme.secondaryBackground
                    action: function () { entry.close() }
                }
            }

            Row {
                spacing: 6
                KivoIcon { anchors.verticalCenter: parent.verticalCenter; name: "account_balance_wallet"; size: 18; color: KivoTheme.secondaryText }
                KivoText { objectName: "walletLine"; text: entry.walletName; textStyle: KivoTheme.titleSmall }
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("4cqv45n8") // We'll help you build a smart plan using the 50/30/20 rule ...
                textStyle: KivoTheme.bodyMedium
            }
            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("vjkmxfkv") // Tell Dovra about your income and lifestyle ...
                textStyle: KivoTheme.bodyMedium
                color: KivoTheme.secondaryText
            }

            KivoText { text: page.text("7roj61pa"); textStyle: KivoTheme.titleSmall } // Income (after tax)
            Row {
                width: parent.width
                spacing: 12
                FormTextField {
                    id: incomeField
                    objectName: "incomeField"
                    width: (parent.width - 12) * 0.55
                    label: entry.currencySymbol
                    errorText: entry.incomeError
                    onEdited: function (text) { entry.incomeText = text }
                    Component.onCompleted: text = entry.incomeText
                }
                KivoDropDown {
                    objectName: "incomeIntervalDropDown"
                    width: (parent.width - 12) * 0.45
                    controller: FormFieldController { value: entry.incomeInterval }
                    options: ["weekly", "biweekly", "monthly", "yearly"]
                    optionLabels: [page.text("0358ih4p"), page.text("bw2k7y3x"), page.text("nz0u78r3"), page.text("avcc08cm")]
                    onChanged: function (value) { entry.incomeInterval = value }
                }
            }

            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("6od57vf1") // Describe your lifestyle for a more personalised budget plan
                textStyle: KivoTheme.titleSmall
            }
            Column {
                width: parent.width
                spacing: 4
                TextArea {
                    id: lifestyle
                    objectName: "lifestyleField"
                    width: parent.width
                    height: Math.max(implicitHeight, 120)
                    padding: 16
                    wrapMode: TextEdit.Wrap
                    placeholderText: page.text("ir6hou04") // I live in Melbourne, ...
                    placeholderTextColor: KivoTheme.secondaryText
                    font: KivoTheme.bodyMedium.font
                    color: KivoTheme.primaryText
                    background: Rectangle {
                        radius: 12
                        color: KivoTheme.secondaryBackground
                        border.width: 1
                        border.color: entry.lifestyleError.length > 0 ? KivoTheme.error
                                    : lifestyle.activeFocus ? KivoTheme.primary : KivoTheme.alternate
                    }
                    // No more than 500 characters go in.
                    onTextChanged: {
                        if (text.length > entry.lifestyleMaxLength)
                            remove(entry.lifestyleMaxLength, text.length)
                        else if (text !== entry.lifestyleText)
                            entry.lifestyleText = text
                    }
                    Component.onCompleted: text = entry.lifestyleText
                }
                KivoText {
                    objectName: "lifestyleFieldError"
                    visible: entry.lifestyleError.length > 0
                    x: 16
                    text: entry.lifestyleError
                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                }
            }

            KivoText {
                width: parent.width
                wrapMode: Text.WordWrap
                text: page.text("qwkotwaa") // How often should this budget reset?
                textStyle: KivoTheme.titleSmall
            }
            KivoDropDown {
                objectName: "budgetIntervalDropDown"
                width: parent.width
                controller: FormFieldController { value: entry.budgetInterval }
                options: ["weekly", "biweekly", "monthly"]
                optionLabels: [page.text("y9n996ws"), page.text("bw2k7y3x"), page.text("3v9nwi9y")]
                onChanged: function (value) { entry.budgetInterval = value }
            }

            FFButtonWidget {
                objectName: "createMyBudgetButton"
                width: parent.width
                text: page.text("plb03u1k") // Create my budget
                options.height: 50
                options.borderRadius: 16
                options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                action: function () { return entry.submitTask() }
            }
        }
    }

    KivoPopup {
        id: progressDialog
        objectName: "aiBudgetProgressDialog"
        x: 0; y: 0
        width: parent ? parent.width : 0
        height: parent ? parent.height : 0
        padding: 0
        dim: true
        dismissible: false
        background: Item {}
        visible: entry.settingUp
        contentItem: Item {
            TapHandler { onTapped: page.forceActiveFocus() }
            Loader {
                anchors.centerIn: parent
                width: Math.min(440, parent.width - 48)
                active: progressDialog.visible
                sourceComponent: AIBudgetSettingUpWidget {}
            }
        }
    }

    Connections {
        target: entry
        function onFieldsChanged() {
            if (incomeField.text !== entry.incomeText) incomeField.text = entry.incomeText
            if (lifestyle.text !== entry.lifestyleText) lifestyle.text = entry.lifestyleText
        }
    }

    Component.onCompleted: Qt.callLater(entry.start)
}
