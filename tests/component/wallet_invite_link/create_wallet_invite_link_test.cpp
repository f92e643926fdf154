/*
 * Opens the invite-link sheet over a real backend and compares what it offers with the invitation
 * row stored there. Online, the link appears once the row is written, and the copy and share
 * buttons pass it to test doubles. Offline, no row is written, and the link stays empty after the
 * connection returns.
 */
#include "component/wallet_invite_link/create_wallet_invite_link_widget_state.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "services/invite_links/invite_links.h"
#include "wallet_sharing_fixture.h"

// The invite-link sheet after a wallet was made: shown online it writes one open
// invitation of the current wallet and offers its link; offline it writes nothing.
namespace {

const QString kSheetUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet_invite_link/CreateWalletInviteLinkWidget.qml");

class CreateWalletInviteLinkTest : public WalletSharingTest {
protected:
    // Reads the rows from the backend and not from the sheet, so the counts show what was really
    // written.
    QJsonArray invites() { return backendRows("wallet_invites?wallet_id=eq." + QString::number(wallet)); }
};

TEST_F(CreateWalletInviteLinkTest, OnlineItMakesTheLinkToCopyAndShare) {
    auto* linkSheet = stateOf<CreateWalletInviteLinkWidgetState>(openSheet(kSheetUrl, {{"userName", "Ann"}}));
    ASSERT_TRUE(linkSheet);
    ASSERT_TRUE(waitUntil([&] { return !linkSheet->link().isEmpty(); }, 10000));
    const QJsonArray made = invites();
    ASSERT_EQ(made.size(), 1);
    const QJsonObject invite = made.first().toObject();
    EXPECT_EQ(invite.value("user_name").toString(), "Ann");
    EXPECT_EQ(invite.value("wallet_name").toString(), "Main");
    EXPECT_TRUE(invite.value("is_active").toBool());
    // The link is built from the id of the stored row, which ties the text on the sheet to that
    // one invitation.
    EXPECT_EQ(linkSheet->link(), InviteLinks::wallet(invite.value("id").toString()));
    shot("invite_link_sheet");

    sheet->click(sheet->findShown("copyInviteLink"));
    EXPECT_EQ(doubles.clipboard.copiedTexts(), QStringList{linkSheet->link()});
    EXPECT_EQ(toast(), WalletStrings::linkCopied());
    sheet->click(sheet->findShown("shareInviteLink"));
    ASSERT_EQ(doubles.share.calls().size(), 1);
    EXPECT_EQ(doubles.share.calls().first().text, formatInviteMessage(linkSheet->link(), "en"));

    // A page is put on top of the home page first, so that the close button has something to
    // leave.
    router->pushNamed("Category");
    sheet->click(sheet->findShown("inviteLinkClose"));
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    EXPECT_EQ(invites().size(), 1) << "closing leaves the invitation open";
}

TEST_F(CreateWalletInviteLinkTest, OfflineItMakesNothing) {
    switchInterfaces(false);
    auto* linkSheet = stateOf<CreateWalletInviteLinkWidgetState>(openSheet(kSheetUrl, {}));
    ASSERT_TRUE(linkSheet);
    sheet->settle(300);
    EXPECT_TRUE(linkSheet->link().isEmpty());
    // Both are called directly with an empty link and must leave the clipboard and the share
    // double untouched.
    linkSheet->copyLink();
    linkSheet->shareLink({});
    EXPECT_TRUE(doubles.clipboard.copiedTexts().isEmpty());
    EXPECT_TRUE(doubles.share.calls().isEmpty());
    switchInterfaces(true);
    sheet->settle(300);
    EXPECT_TRUE(invites().isEmpty()) << "no second try once online";
}

}  // namespace
