import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The wallet details page: the name for everyone (read-only for members); for the
// owner the currency, the opening balance or the credit card's limit, amount owed and
// due day, and Save. Behaviour lives in WalletDetailsEditWidgetState.
Item {
    id: page
    objectName: "walletDetailsEditPage"
    property RoutePageEntry routePage
    property var wallet: ({})
    readonly property alias pageState: details
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, page.lang) }

    WalletDetailsEditWidgetState {
        id: details
        wallet: page.wallet
    }
    Component.onCompleted: Qt.callLater(details.pageShown)

    Rectangle { anchors.fill: parent; color: KivoTheme.primaryBackground }
    TapHandler { onTapped: page.forceActiveFocus() }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: 8
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.bottomMargin: 20
        spacing: 14

        KivoIconButton {
            objectName: "backButton"
            iconName: "chevron_left"
            iconSize: 28
            action: function () { details.goBack() }
        }

        Flickable {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentHeight: fields.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Column {
                id: fields
                width: parent.width
                spacing: 14

                Column {
                    width: parent.width
                    spacing: 4
                    KivoText {
                        text: page.text("3ipf9yp1")  // "Wallet name"
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                    }
                    TextField {
                        id: nameField
                        objectName: "walletNameField"
                        width: parent.width
                        height: 52
                        leftPadding: 16
                        readOnly: !details.isOwner
                        text: details.name
                        placeholderText: page.text("weyji1kk")  // "My wallet"
                        font.family: KivoTheme.bodyMedium.font.family
                        font.pixelSize: 15
                        color: KivoTheme.primaryText
                        onTextEdited: details.name = text
                        background: Rectangle {
                            radius: 12
                            color: KivoTheme.secondaryBackground
                            border.width: 1
                            border.color: details.nameError.length > 0 ? KivoTheme.error
                                        : nameField.activeFocus ? KivoTheme.primary : KivoTheme.alternate
                        }
                    }
                    KivoText {
                        objectName: "walletNameError"
                        visible: details.nameError.length > 0
                        text: details.nameError
                        textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.error})
                    }
                }

                Rectangle {
                    objectName: "currencyBox"
                    visible: details.isOwner
                    width: parent.width
                    height: 56
                    radius: 12
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        x: 16
                        KivoText {
                            text: details.texts.currencyLabel
                            textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                        }
                        KivoText {
                            objectName: "currencyValue"
                            text: details.currencyText
                            textStyle: KivoTheme.bodyLarge
                        }
                    }
                    CurrencyPickerv2 {
                        anchors.fill: parent
                        initialCode: details.currencyCode
                    }
                }

                CommaTextField {
                    objectName: "initialBalanceField"
                    visible: details.isOwner && !details.isCredit
                    width: parent.width
                    hintText: "0"
                    labelText: page.text("ntm90pz7")  // "Initial balance"
                    writesGlobalValue: true
                    value: details.initialBalanceText
                    onValueEdited: function (plain) { details.setInitialBalanceInput(plain) }
                }
                CommaTextField {
                    objectName: "creditLimitField"
                    visible: details.isOwner && details.isCredit
                    width: parent.width
                    hintText: "0"
                    labelText: page.text("credit_limit")  // "Credit limit"
                    writesGlobalValue: true
                    value: details.creditLimitText
                    errorText: details.creditLimitError
                    onValueEdited: function (plain) { details.setCreditLimitInput(plain) }
                }
                CommaTextField {
                    objectName: "amountOwedField"
                    visible: details.isOwner && details.isCredit
                    width: parent.width
                    hintText: "0"
                    labelText: details.texts.initialAmountOwed
                    writesGlobalValue: true
                    value: details.amountOwedText
                    onValueEdited: function (plain) { details.setAmountOwedInput(plain) }
                }
                Rectangle {
                    objectName: "dueDateRow"
                    visible: details.isOwner && details.isCredit
                    width: parent.width
                    height: 56
                    radius: 12
                    color: KivoTheme.secondaryBackground
                    border.width: 1
                    border.color: KivoTheme.alternate
                    RowLayout {
                        anchors.fill: parent
                        anchors.leftMargin: 16
                        anchors.rightMargin: 16
                        KivoText {
                            Layout.fillWidth: true
                            text: page.text("due_date")  // "Due date"
                            textStyle: KivoTheme.bodyLarge
                        }
                        KivoText {
                            objectName: "dueDateValue"
                            text: details.dueDayText
                            textStyle: TextStyleHelper.override(KivoTheme.bodyLarge,
                                {color: details.dueDay === 0 ? KivoTheme.secondaryText : KivoTheme.primaryText})
                        }
                    }
                    MouseArea {
                        anchors.fill: parent
                        onClicked: duePicker.show(details.dueDay === 0 ? undefined : details.dueDay,
                                                  function (day) { details.setDueDay(day) })
                    }
                }
            }
        }

        FFButtonWidget {
            objectName: "saveWalletDetails"
            visible: details.isOwner
            Layout.fillWidth: true
            text: page.text("23850fot")  // "Save"
            options.width: width
            options.height: 50
            options.borderRadius: 16
            options.color: KivoTheme.primary
            options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
            action: function () { return details.save() }
        }
    }

    DueDatePickerWidget { id: duePicker }
}
