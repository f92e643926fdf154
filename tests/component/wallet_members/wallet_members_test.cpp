#include "component/confirm_remove_member/confirm_remove_member_widget_state.h"
#include "component/wallet_invite_detail/wallet_invite_detail_widget_state.h"
#include "component/wallet_members/wallet_members_widget_state.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "services/invite_links/invite_links.h"
#include "wallet_sharing_fixture.h"

// The wallet members sheet against dovra-backend, as the wallet's owner: the invite
// dialog makes a link, copy and share hand it on, the list follows the connection, a
// member is removed through the confirmation, and Remove withdraws every open link.
namespace {

const QString kSheetUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet_members/WalletMembersWidget.qml");

class WalletMembersTest : public WalletSharingTest {
protected:
    QVariantMap walletRow() {
        const auto rows = runTask(repos().wallet().queryWalletViewOnline(wallet, userId));
        return rows.isEmpty() ? QVariantMap() : rows.first().data().toVariantMap();
    }
    QJsonArray activeInvites() { return backendRows("wallet_invites?is_active=eq.true&wallet_id=eq." + QString::number(wallet)); }
    QJsonArray memberships() { return backendRows("wallet_members?wallet_id=eq." + QString::number(wallet)); }
    QQuickItem* shown(const QString& name) {
        QQuickItem* item = nullptr;
        waitUntil([&] { return (item = sheet->findShown(name)) != nullptr; }, 5000);
        return item;
    }
};

TEST_F(WalletMembersTest, OfflineTheRemovalsWriteNothing) {
    const QString inviteId = inviteOf(wallet, signedInUser());
    join(other, wallet, inviteId);
    QObject* popup = openSheet(kSheetUrl, {{"wallet", walletRow()}});
    auto* members = stateOf<WalletMembersWidgetState>(popup);
    ASSERT_TRUE(waitUntil([&] { return members->hasInvite() && members->memberRows().size() == 2; }, 10000));
    switchInterfaces(false);
    EXPECT_FALSE(runTask(members->runRemoveInvite()));
    EXPECT_EQ(toast(), FFLocalizations::of().getText("er4f237b"));
    ConfirmRemoveMemberWidgetState confirm;
    confirm.setMember(members->memberRows().last().toMap().value("row").toMap());
    EXPECT_FALSE(runTask(confirm.runConfirm()));
    EXPECT_EQ(activeInvites().size(), 1);
    EXPECT_EQ(memberships().size(), 2);
    // After a removal dialog closed offline no query starts: the wait ends on its own.
    members->model().memberRequest.reset();
    EXPECT_FALSE(runTask(members->model().waitForRequestCompleted(300)));
}

TEST(WalletMembersModelTest, TheWaitEndsWithAQueryTheSheetOrTheLimit) {
    WalletMembersModel model;
    model.memberRequest = std::make_shared<WalletMembersModel::MemberRequest>();
    model.memberRequest->done = true;
    EXPECT_TRUE(runTask(model.waitForRequestCompleted()));
    model.memberRequest.reset();
    EXPECT_FALSE(runTask(model.waitForRequestCompleted(200))) << "no query started";
    model.dispose();
    EXPECT_FALSE(runTask(model.waitForRequestCompleted())) << "the sheet closed";
}

}  // namespace
