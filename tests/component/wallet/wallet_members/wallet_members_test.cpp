/*
 * Takes the members sheet through one long owner session, then checks the offline removals and,
 * without a backend, the model's wait. Clicks go through the QML, results are read from the state
 * object, and the stored rows are fetched separately, so a change on screen without a write does
 * not pass. The steps of the first test build on each other: the link made in the dialog is the
 * one the second user joins with, and he is the member removed later.
 */
#include "component/wallet/confirm_remove_member/confirm_remove_member_widget_state.h"
#include "component/wallet/wallet_invite_detail/wallet_invite_detail_widget_state.h"
#include "component/wallet/wallet_members/wallet_members_widget_state.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "services/invite_links/invite_links.h"
#include "wallet_sharing_fixture.h"

// The wallet members sheet against dovra-backend, as the wallet's owner: the invite
// dialog makes a link, copy and share hand it on, the list follows the connection, a
// member is removed through the confirmation, and Remove withdraws every open link.
namespace {

const QString kSheetUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/wallet_members/WalletMembersWidget.qml");

class WalletMembersTest : public WalletSharingTest {
protected:
    // Runs the query to its end and returns the wallet's row as the user sees it, in the form the
    // sheet takes as its "wallet" property. With no row it returns an empty map, since first()
    // must not be called on an empty list.
    QVariantMap walletRow() {
        const auto rows = runTask(repos().wallet().queryWalletViewAsMember(wallet, userId));
        return rows.isEmpty() ? QVariantMap() : rows.first().data().toVariantMap();
    }
    // Only open invitations count here. An empty answer after Remove therefore means that none is
    // active, not that the rows were deleted.
    QJsonArray activeInvites() { return backendRows("wallet_invites?is_active=eq.true&wallet_id=eq." + QString::number(wallet)); }
    QJsonArray memberships() { return backendRows("wallet_members?wallet_id=eq." + QString::number(wallet)); }
    // Waits up to five seconds for an item that should appear and returns null if it does not,
    // which the callers' ASSERT_TRUE reports. To check that something is absent the tests call
    // findShown directly, as waiting here would cost the full five seconds.
    QQuickItem* shown(const QString& name) {
        QQuickItem* item = nullptr;
        waitUntil([&] { return (item = sheet->findShown(name)) != nullptr; }, 5000);
        return item;
    }
};

TEST_F(WalletMembersTest, TheOwnerInvitesSharesAndRemovesAMember) {
    QObject* popup = openSheet(kSheetUrl, {{"wallet", walletRow()}});
    auto* members = stateOf<WalletMembersWidgetState>(popup);
    ASSERT_TRUE(members);
    ASSERT_TRUE(waitUntil([&] { return !members->membersLoading(); }, 10000));
    ASSERT_EQ(members->memberRows().size(), 1);
    EXPECT_TRUE(members->memberRows().first().toMap().value("ownerRole").toBool());
    EXPECT_FALSE(members->memberRows().first().toMap().value("canRemove").toBool()) << "the owner's own row";
    EXPECT_TRUE(members->isOwner());
    ASSERT_TRUE(shown("createInviteBlock"));
    EXPECT_FALSE(sheet->findShown("inviteLinkBox"));

    // Copy and share do nothing without a link.
    members->copyLink();
    members->shareLink({});
    EXPECT_TRUE(doubles.clipboard.copiedTexts().isEmpty());
    EXPECT_TRUE(doubles.share.calls().isEmpty());

    // The invite dialog writes the invitation; the sheet turns it into the link.
    sheet->click(shown("createInviteLink"));
    ASSERT_TRUE(shown("walletInviteDetail"));
    shot("invite_dialog");
    sheet->click(shown("inviteDetailCreate"));
    ASSERT_TRUE(waitUntil([&] { return members->hasInvite(); }, 10000));
    const QJsonArray invites = activeInvites();
    ASSERT_EQ(invites.size(), 1);
    const QString inviteId = invites.first().toObject().value("id").toString();
    EXPECT_EQ(invites.first().toObject().value("user_id").toString(), userId);
    EXPECT_EQ(invites.first().toObject().value("wallet_name").toString(), "Main");
    EXPECT_EQ(members->inviteLink(), InviteLinks::wallet(inviteId));
    // The dialog must be gone before the next click, which is meant for the sheet under it.
    ASSERT_TRUE(waitUntil([&] { return !sheet->findShown("walletInviteDetail"); }));

    sheet->click(shown("copyInviteLink"));
    ASSERT_EQ(doubles.clipboard.copiedTexts(), QStringList{InviteLinks::wallet(inviteId)});
    EXPECT_EQ(toast(), WalletStrings::linkCopied());
    sheet->click(shown("shareInviteLink"));
    ASSERT_EQ(doubles.share.calls().size(), 1);
    EXPECT_EQ(doubles.share.calls().first().text, formatInviteMessage(InviteLinks::wallet(inviteId), "en"));
    EXPECT_FALSE(doubles.share.calls().first().anchorRect.isEmpty()) << "anchored at the share button";

    // Someone joins; going offline and back reads the list again.
    join(other, wallet, inviteId);
    switchInterfaces(false);
    ASSERT_TRUE(shown("membersOffline"));
    EXPECT_FALSE(sheet->findShown("inviteSection"));
    EXPECT_FALSE(sheet->findShown("memberList"));
    shot("members_offline");
    switchInterfaces(true);
    // The loading flag alone is not enough: it can still be false, with the old single row in
    // place, before the new read begins. Asking for two rows as well makes the wait last until the
    // new list is in.
    ASSERT_TRUE(waitUntil([&] { return !members->membersLoading() && members->memberRows().size() == 2; }, 10000));
    // The owner's row comes first, so the member who joined is the last one; the offline test
    // relies on the same order.
    const QVariantMap bob = members->memberRows().last().toMap();
    EXPECT_EQ(bob.value("memberName").toString(), "Bob");
    EXPECT_FALSE(bob.value("ownerRole").toBool());
    EXPECT_TRUE(bob.value("canRemove").toBool());
    ASSERT_TRUE(shown("removeMember_" + other.id));
    ASSERT_TRUE(shown("inviteLinkBox")) << "the open invitation again";
    shot("members_owner");

    // A failed removal says so and keeps the dialog; the next try removes him.
    sheet->click(shown("removeMember_" + other.id));
    ASSERT_TRUE(shown("confirmRemoveMember"));
    // The fault answers a single request to this path, so it is set just before the confirm click;
    // an earlier request to wallet_members would use it up. The second click then reaches the real
    // backend and succeeds.
    injectFault({{"path", "/rest/v1/wallet_members"}, {"status", 500}, {"times", 1}});
    sheet->click(shown("removeMemberConfirm"));
    ASSERT_TRUE(waitUntil([&] { return toast() == WalletStrings::removeFailed(); }, 10000));
    EXPECT_TRUE(sheet->findShown("confirmRemoveMember"));
    sheet->click(shown("removeMemberConfirm"));
    ASSERT_TRUE(waitUntil([&] { return !sheet->findShown("confirmRemoveMember"); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !members->membersLoading() && members->memberRows().size() == 1; }, 10000));
    EXPECT_EQ(memberships().size(), 1) << "only the owner's membership is left";

    // With a second open link, Remove withdraws both.
    inviteOf(wallet, signedInUser());
    ASSERT_EQ(activeInvites().size(), 2);
    sheet->click(shown("removeInviteLink"));
    ASSERT_TRUE(waitUntil([&] { return !members->hasInvite(); }, 10000));
    EXPECT_TRUE(activeInvites().isEmpty());
    EXPECT_TRUE(shown("createInviteBlock"));
}

TEST_F(WalletMembersTest, OfflineTheRemovalsWriteNothing) {
    // The invitation and the second member are made before the sheet opens, so its first read
    // already brings both.
    const QString inviteId = inviteOf(wallet, signedInUser());
    join(other, wallet, inviteId);
    QObject* popup = openSheet(kSheetUrl, {{"wallet", walletRow()}});
    auto* members = stateOf<WalletMembersWidgetState>(popup);
    // Both must be loaded while still online, because the removals below work on what the sheet
    // holds when the connection goes.
    ASSERT_TRUE(waitUntil([&] { return members->hasInvite() && members->memberRows().size() == 2; }, 10000));
    switchInterfaces(false);
    // Run directly and not by a click, because the task's result tells whether the removal took
    // place.
    EXPECT_FALSE(runTask(members->runRemoveInvite()));
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    ConfirmRemoveMemberWidgetState confirm;
    // Each entry of memberRows nests the underlying row under "row", and that inner map is what
    // the confirmation takes. The last entry is the removable member, not the owner.
    confirm.setMember(members->memberRows().last().toMap().value("row").toMap());
    EXPECT_FALSE(runTask(confirm.runConfirm()));
    // Both counts come from the backend and match the setup, one invitation and two memberships,
    // so neither refused removal wrote anything.
    EXPECT_EQ(activeInvites().size(), 1);
    EXPECT_EQ(memberships().size(), 2);
    // After a removal dialog closed offline no query starts: the wait ends on its own.
    members->model().memberRequest.reset();
    EXPECT_FALSE(runTask(members->model().waitForRequestCompleted(300)));
}

// The three endings give different answers: true only when a request has completed, false when the
// limit passes with no request, and false after dispose().
TEST(WalletMembersModelTest, TheWaitEndsWithAQueryTheSheetOrTheLimit) {
    WalletMembersModel model;
    model.memberRequest = std::make_shared<WalletMembersModel::MemberRequest>();
    // The request is already done when the wait starts, so the wait has to look at the flag and
    // not depend on a later notice.
    model.memberRequest->done = true;
    EXPECT_TRUE(runTask(model.waitForRequestCompleted()));
    model.memberRequest.reset();
    EXPECT_FALSE(runTask(model.waitForRequestCompleted(200))) << "no query started";
    model.dispose();
    EXPECT_FALSE(runTask(model.waitForRequestCompleted())) << "the sheet closed";
}

}  // namespace
