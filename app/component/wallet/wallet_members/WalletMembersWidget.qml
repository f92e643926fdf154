import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Dovra

// The sheet of who shares a wallet. The owner also gets the invite section (create,
// copy, share or remove the link) and a remove button on every other member's row.
// Behaviour lives in WalletMembersWidgetState.
KivoSheet {
    id: sheet
    objectName: "walletMembersSheet"
    property alias wallet: membersState.wallet
    readonly property alias sheetState: membersState
    readonly property string lang: LocalizationsScope.languageCode
    function text(key) { return CatalogueText.get(key, sheet.lang) }

    height: Math.min(implicitHeight, 600, parent ? parent.height * 0.85 : 600)
    onOpened: membersState.start()
    onClosed: membersState.dispose()

    WalletMembersWidgetState { id: membersState }

    Column {
        width: parent.width
        spacing: 16
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 40; height: 4; radius: 2
            color: KivoTheme.alternate
        }
        KivoText {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.text("bvgof8my")  // "Wallet members"
            textStyle: KivoTheme.titleMedium
        }

        // The member list.
        OfflineFeatureMessageWidget {
            objectName: "membersOffline"
            width: parent.width
            compact: true
            visible: !membersState.online || membersState.membersFailed
        }
        Item {
            width: parent.width
            height: 48
            visible: membersState.online && membersState.membersLoading
            InlineLoadingWidget { anchors.centerIn: parent; size: 24 }
        }
        Rectangle {
            objectName: "memberList"
            width: parent.width
            height: memberColumn.implicitHeight
            visible: membersState.online && !membersState.membersLoading && !membersState.membersFailed
            radius: 16
            color: "transparent"
            border.width: 1
            border.color: KivoTheme.alternate
            Column {
                id: memberColumn
                width: parent.width
                Repeater {
                    model: membersState.memberRows
                    delegate: Column {
                        required property var modelData
                        required property int index
                        width: memberColumn.width
                        Rectangle {
                            visible: index > 0
                            width: parent.width; height: 1
                            color: KivoTheme.alternate
                        }
                        RowLayout {
                            objectName: "memberRow_" + modelData.memberUserId
                            width: parent.width
                            height: 60
                            spacing: 8
                            Column {
                                Layout.fillWidth: true
                                Layout.leftMargin: 16
                                KivoText {
                                    objectName: "memberName"
                                    width: parent.width
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                    text: WalletSharingTexts.memberName(modelData.memberName, sheet.lang)
                                    textStyle: KivoTheme.bodyLarge
                                }
                                KivoText {
                                    objectName: "memberRole"
                                    text: WalletSharingTexts.roleLabel(modelData.ownerRole, sheet.lang)
                                    textStyle: TextStyleHelper.override(KivoTheme.bodySmall, {color: KivoTheme.secondaryText})
                                }
                            }
                            KivoIconButton {
                                objectName: "removeMember_" + modelData.memberUserId
                                visible: modelData.canRemove
                                Layout.rightMargin: 8
                                iconName: "close"
                                iconColor: KivoTheme.secondaryText
                                action: function () {
                                    removeDialog.member = modelData.row
                                    removeDialog.open()
                                }
                            }
                        }
                    }
                }
            }
        }

        // The owner's invite section, online only.
        Column {
            objectName: "inviteSection"
            width: parent.width
            spacing: 12
            visible: membersState.showInviteSection
            KivoText {
                text: sheet.text("1yivwgvm")  // "Invite member"
                textStyle: KivoTheme.titleSmall
            }
            Column {
                objectName: "createInviteBlock"
                width: parent.width
                spacing: 12
                visible: !membersState.hasInvite
                KivoText {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: WalletSharingTexts.createInviteHint(sheet.lang)
                    textStyle: TextStyleHelper.override(KivoTheme.bodyMedium, {color: KivoTheme.secondaryText})
                }
                FFButtonWidget {
                    objectName: "createInviteLink"
                    width: parent.width
                    text: sheet.text("8d310dl8")  // "Create invite link"
                    options.width: width
                    options.height: 48
                    options.borderRadius: 16
                    options.color: KivoTheme.primary
                    options.textStyle: TextStyleHelper.override(KivoTheme.titleSmall, {color: "white"})
                    action: function () { inviteDialog.open() }
                }
            }
            WalletInviteLinkBox {
                objectName: "inviteLinkBox"
                width: parent.width
                visible: membersState.hasInvite
                link: membersState.inviteLink
                onCopyRequested: membersState.copyLink()
                onShareRequested: function (anchor) { membersState.shareLink(anchor) }
                removeAction: function () { return membersState.removeInvite() }
            }
        }
        Item { width: 1; height: 8 }
    }

    KivoPopup {
        id: inviteDialog
        objectName: "walletInviteDialog"
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(440, parent.width - 48)
        padding: 0
        background: Item {}
        contentItem: WalletInviteDetailWidget {
            wallet: membersState.wallet
            onCancelled: inviteDialog.close()
            onCreated: function (inviteId) {
                membersState.inviteCreated(inviteId)
                inviteDialog.close()
            }
        }
        onOpened: contentItem.dialogState.loadProfile()
    }
    KivoPopup {
        id: removeDialog
        objectName: "removeMemberDialog"
        property var member: ({})
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        width: Math.min(440, parent.width - 48)
        padding: 0
        background: Item {}
        contentItem: ConfirmRemoveMemberWidget {
            member: removeDialog.member
            onCancelled: removeDialog.close()
            onRemoved: removeDialog.close()
        }
        onClosed: membersState.memberDialogClosed()
    }
}
