#include "app_pages/wallet/wallet_invitation/wallet_invitation_widget_state.h"
#include "component/wallet/wallet_members/wallet_members_widget_state.h"
#include "invitation_page_fixture.h"
#include "l10n/wallet_strings.h"
#include "services/invite_links/invite_links.h"
#include "wallet_sharing_fixture.h"

// The invitation page against dovra-backend. The signed-in user of the fixture is the
// one invited; `other` owns the wallet "Household" and its invitation.
namespace {

class WalletInvitationTest : public InvitationPageTest<WalletSharingTest> {
protected:
    void SetUp() override {
        InvitationPageTest::SetUp();
        if (IsSkipped()) return;
        household = http->insert("wallet", {{"name", "Household"}, {"user_id", other.id}, {"currency_code", "EUR"},
                                            {"currency_symbol", "€"}}, other)
                        .value("id")
                        .toInteger();
        http->insert("input", {{"item", "Rent"}, {"amount", 900}, {"wallet_id", household}, {"user_id", other.id}}, other);
        invite = http->insert("wallet_invites", {{"wallet_id", household}, {"user_id", other.id}, {"is_active", true},
                                                 {"wallet_name", "Household"}, {"user_name", "Bob"}}, other)
                     .value("id")
                     .toString();
    }

    // The page the router shows on top, in a window with the presenter's dialogs.
    WalletInvitationWidgetState* showTopPage() {
        return showTopPageState<WalletInvitationWidgetState>("walletInvitationPage");
    }
    // Opens the page on the fixture's invitation and presses Accept, before the page's
    // start-up check is done (Accept waits for it); gives the notice's title.
    QString acceptInvitation() {
        page.reset();
        router->pushNamed("WalletInvitation", {{"inviteId", invite}});
        WalletInvitationWidgetState* invitation = showTopPage();
        if (!invitation) return {};
        auto accepted = invitation->runAccept();
        const QString title = answerNotice();
        EXPECT_TRUE(runTask(std::move(accepted)));
        return title;
    }
    QJsonArray ownMemberships() { return backendRows("wallet_members?user_id=eq." + userId + "&order=id"); }
    int localRowsOfHousehold() {
        const auto count = [&](const QString& sql) {
            return runTask(db().getAll(sql, {household})).value(0).value("n").toInt();
        };
        return count("SELECT COUNT(*) AS n FROM wallet WHERE id = ?") +
               count("SELECT COUNT(*) AS n FROM wallet_members WHERE wallet_id = ?") +
               count("SELECT COUNT(*) AS n FROM input WHERE wallet_id = ?");
    }

    qint64 household = 0;
    QString invite;
};

// The whole road: a link opened signed out from a second launch, sign-in, Accept, the
// member's sheet, and the owner's removal taking the wallet off the member's device.
TEST_F(WalletInvitationTest, ALinkOpenedSignedOutIsAcceptedAfterSignIn) {
    runTask(PowerSyncService::instance().connect());
    const int before = ownMemberships().size();  // the fixture's own wallet "Main"
    ASSERT_EQ(before, 1);

    // Signed out, the running app gets the link from a second launch.
    openLinkSignedOutFromASecondLaunch(InviteLinks::wallet(invite));
    ASSERT_TRUE(waitUntil([&] { return router->top() && router->top()->routeName() == "WalletInvitation"; }, 10000));
    WalletInvitationWidgetState* signedOut = showTopPage();
    ASSERT_TRUE(signedOut);
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "Welcome"; }, 5000));
    EXPECT_TRUE(FFAppState::instance().walletInvitePending());
    EXPECT_EQ(FFAppState::instance().walletInviteId(), invite);
    EXPECT_TRUE(FFAppState::instance().isInvited());
    page.reset();

    // Signed in again, the home page's hop brings the page back without parameters.
    runTask(client->signInWithPassword(email(), kPassword));
    notifier.update(SignInState::user(userId));
    router->pushNamed("WalletInvitation");
    WalletInvitationWidgetState* invitation = showTopPage();
    ASSERT_TRUE(invitation);
    ASSERT_TRUE(waitUntil([&] { return !invitation->loading(); }, 10000));
    EXPECT_EQ(invitation->inviterName(), "Bob");
    EXPECT_EQ(invitation->walletName(), "Household");
    EXPECT_TRUE(page->findShown("acceptInvitation"));
    screenshot("wallet_sharing/en/invitation_page.png");

    // Accept joins as a plain member at the end of the user's wallets.
    FFAppState::instance().setMultipleWalletMode(false);
    auto accepted = invitation->runAccept();
    EXPECT_EQ(answerNotice(), WalletStrings::joinedTitle());
    EXPECT_TRUE(runTask(std::move(accepted)));
    const QJsonArray mine = ownMemberships();
    ASSERT_EQ(mine.size(), before + 1);
    const QJsonObject joined = mine.last().toObject();
    EXPECT_EQ(joined.value("wallet_id").toInteger(), household);
    EXPECT_EQ(joined.value("role").toString(), "Member");
    EXPECT_EQ(joined.value("sequence").toInteger(), before);
    const FFAppState& state = FFAppState::instance();
    EXPECT_FALSE(state.walletInvitePending());
    EXPECT_TRUE(state.walletInviteId().isEmpty());
    EXPECT_EQ(state.currentWalletId(), household);
    EXPECT_EQ(state.currency().code(), "EUR") << "from the wallet's own row";
    EXPECT_EQ(state.currentWalletIdList(), QList<qint64>{household});
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    ASSERT_TRUE(waitUntil([&] { return localRowsOfHousehold() >= 3; }, 15000)) << "the wallet synced to the device";

    // The member's sheet: the list only, no invite section, no remove buttons.
    const auto view = runTask(repos().wallet().queryWalletViewAsMember(household, userId));
    ASSERT_EQ(view.size(), 1);
    QObject* popup = openSheet("qrc:/qt/qml/Dovra/component/wallet/wallet_members/WalletMembersWidget.qml",
                               {{"wallet", view.first().data().toVariantMap()}});
    auto* members = stateOf<WalletMembersWidgetState>(popup);
    ASSERT_TRUE(waitUntil([&] { return !members->membersLoading() && members->memberRows().size() == 2; }, 10000));
    EXPECT_FALSE(members->isOwner());
    for (const QVariant& row : members->memberRows()) EXPECT_FALSE(row.toMap().value("canRemove").toBool());
    EXPECT_FALSE(sheet->findShown("inviteSection"));
    shot("members_member");

    // The owner removes the member: the wallet's rows leave the member's device.
    const HttpResult removed = http->remove(
        "/rest/v1/wallet_members?wallet_id=eq." + QString::number(household) + "&user_id=eq." + userId, other.token);
    ASSERT_EQ(removed.status, 200) << removed.body.constData();
    EXPECT_TRUE(waitUntil([&] { return localRowsOfHousehold() == 0; }, 15000));
    EXPECT_EQ(runTask(db().getAll("SELECT COUNT(*) AS n FROM wallet WHERE id = ?", {wallet})).value(0).value("n").toInt(), 1)
        << "the user's own wallet stays";
}

// A link whose invitation is gone or withdrawn ends on home with the notice; the
// invitation is forgotten.
TEST_F(WalletInvitationTest, AWithdrawnOrDeletedInvitationGivesTheInvalidLinkNotice) {
    const QString withdrawn = invite;
    ASSERT_EQ(http->patch("/rest/v1/wallet_invites?id=eq." + withdrawn, {{"is_active", false}}, other.token).status, 200);
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        for (const QString& id : {withdrawn, QStringLiteral("00000000-0000-0000-0000-000000000000")}) {
            SCOPED_TRACE((language + ' ' + id).toStdString());
            LocalizationsScope::instance().setAppLanguage(language);
            router->pushNamed("WalletInvitation", {{"inviteId", id}});
            ASSERT_TRUE(showTopPage());
            DialogRequest* notice = nullptr;
            ASSERT_TRUE(waitUntil([&] { return (notice = AppPresenter::instance().currentDialog()) != nullptr; }, 10000));
            EXPECT_EQ(notice->title(), WalletStrings::invalidLinkTitle());
            EXPECT_EQ(notice->confirmText(), WalletStrings::noticeOk());
            if (id == withdrawn) screenshot("wallet_sharing/" + language + "/invalid_link_notice.png");
            notice->answer(true);
            ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "HomePage"; }, 5000));
            EXPECT_FALSE(FFAppState::instance().walletInvitePending());
            EXPECT_TRUE(FFAppState::instance().walletInviteId().isEmpty());
            page.reset();
        }
    }
    EXPECT_EQ(ownMemberships().size(), 1) << "nothing joined";
}

// In multiple-wallet mode the joined wallet is added once; another currency shows it
// alone. The owner's own link says "Already a member" and switches to the wallet.
TEST_F(WalletInvitationTest, AcceptKeepsOneCurrencyInTheSelection) {
    FFAppState& state = FFAppState::instance();
    state.setMultipleWalletMode(true);
    state.setSelectedWallets({wallet}, {"Main"});
    state.updateCurrencyStruct([](CurrencyDataStruct& c) { c.code = "USD"; c.symbol = "$"; });
    EXPECT_EQ(acceptInvitation(), WalletStrings::joinedTitle());
    EXPECT_FALSE(state.multipleWalletMode()) << "EUR beside USD";
    EXPECT_EQ(state.currentWalletIdList(), QList<qint64>{household});

    // Again, now a member: nothing written, the wallet current, listed once.
    state.setMultipleWalletMode(true);
    state.setSelectedWallets({household}, {"Household"});
    EXPECT_EQ(acceptInvitation(), WalletStrings::alreadyMemberTitle());
    EXPECT_TRUE(state.multipleWalletMode());
    EXPECT_EQ(state.currentWalletIdList(), QList<qint64>{household});
    EXPECT_EQ(ownMemberships().size(), 2);
}

// A joined credit card becomes current whole: its limit and its due day with it.
TEST_F(WalletInvitationTest, AJoinedCreditCardBecomesCurrentWithItsDueDay) {
    const HttpResult card = http->patch("/rest/v1/wallet?id=eq." + QString::number(household),
                                        {{"type", "credit"}, {"credit_limit", 2000}, {"due_date", 20}}, other.token);
    ASSERT_EQ(card.status / 100, 2) << card.body.constData();
    EXPECT_EQ(acceptInvitation(), WalletStrings::joinedTitle());
    const CurrentWalletStruct& current = FFAppState::instance().currentWallet();
    EXPECT_EQ(current.id(), household);
    EXPECT_EQ(current.type(), "credit");
    EXPECT_EQ(current.creditLimit(), 2000);
    EXPECT_EQ(current.dueDate(), 20);
}

// In the app's window over the real stack, the invitation page is left only by its
// answer: Escape, the Back key and the mouse's back button keep it on top.
TEST_F(WalletInvitationTest, TheWindowsBackActionsLeaveTheInvitationOnTop) {
    // A set-up profile with the assistant's language keeps the home page under it where it
    // is, with no question over the page: the keys below reach the page itself.
    http->insert("profile", {{"id", userId}, {"name", "Ann"}, {"initial_setup", true}, {"dovra_language", "English"}},
                 signedInUser());
    notifier.stopShowingSplashImage();
    QmlTestHelper window;
    ASSERT_TRUE(window.load("qrc:/qt/qml/Dovra/MyApp.qml", {{"router", QVariant::fromValue(router.get())}}))
        << window.errors().toStdString();
    router->pushNamed("WalletInvitation", {{"inviteId", invite}});
    ASSERT_TRUE(waitUntil([&] { return window.findShown("acceptInvitation") != nullptr; }, 10000));
    ASSERT_GE(router->stack().size(), 2);
    expectBackActionsKeepThePage(window, "WalletInvitation", "acceptInvitation");
    EXPECT_EQ(ownMemberships().size(), 1) << "nothing answered";
}

}  // namespace
