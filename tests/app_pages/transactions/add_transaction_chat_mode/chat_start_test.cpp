/*
 * Checks what opening the chat page does before the user types: it narrows the app state to one
 * wallet, loads and repairs the categories, greets an empty chat and takes or refuses a wallet
 * named by a link. The state or connection is set up first and the page opened afterwards, since
 * the startup work belongs to the opening. Dropping the page and opening it again stands for a
 * later visit and shows which steps are repeated.
 */
#include "chat_page_fixture.h"
#include "component/wallet/locked_wallet_access/locked_wallet_access.h"
#include "fake_device_authentication.h"
#include "l10n/wallet_strings.h"
#include "repositories/wallet_repository.h"
#include "l10n/chat_strings.h"
#include "repositories/category_repository.h"

class ChatStartTest : public ChatPageTest {};

TEST_F(ChatStartTest, StartupLoadsBuildTheParserListsRepairUncategorisedAndGreetOnce) {
    // Begins with several wallets selected, so the two checks after openPage() show that the page
    // itself goes back to the single current one.
    FFAppState::instance().setMultipleWalletMode(true);
    FFAppState::instance().setCurrentWalletIdList({walletId, walletId + 100});
    openPage();

    EXPECT_FALSE(FFAppState::instance().multipleWalletMode());
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{walletId});

    // Both types gained their Uncategorised category, and the lists hold it.
    for (const auto* list : {&FFAppState::instance().categoryListExpense(), &FFAppState::instance().categoryListIncome()}) {
        ASSERT_FALSE(list->isEmpty());
        EXPECT_TRUE(std::any_of(list->begin(), list->end(),
                                [](const CategoryDataStruct& c) { return c.title() == u"Uncategorised"; }));
    }
    const auto& expense = FFAppState::instance().categoryListExpense();
    const auto personalCare = std::find_if(expense.begin(), expense.end(), [](const auto& c) { return c.title() == u"Personal care"; });
    // Guards the iterator, which is used on the next line.
    ASSERT_NE(personalCare, expense.end());
    // A category without subcategories still gets its empty bracket: with id 7 the text is
    // "Personal care(id:7)(subcategory:)".
    EXPECT_EQ(personalCare->titleAndId(), QStringLiteral("Personal care(id:%1)(subcategory:)").arg(categoryIds.value("Personal care")));

    // The profile's assistant settings, kept in the app state.
    EXPECT_EQ(FFAppState::instance().dovraMoodId(), 4);
    EXPECT_FALSE(FFAppState::instance().dovraPersonality().isEmpty());
    EXPECT_FALSE(FFAppState::instance().dovraResponseTone().isEmpty());
    EXPECT_FALSE(page->requestDate().isEmpty());

    // An empty chat is greeted in a row of its own, once.
    ASSERT_TRUE(waitUntil([&] { return !page->isSending(); }));
    QList<ChatHistoryRow> rows = chatHistory();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].data().value("message").toString(), ChatStrings::greeting());
    EXPECT_EQ(shown(rows[0].id()).value("message").toString(), ChatStrings::greeting());

    page.reset();
    openPage();
    // Allows a second greeting 100 ms to appear before the rows are counted.
    waitUntil([] { return false; }, 100);
    EXPECT_EQ(chatHistory().size(), 1);
    // Two means one for each type, expense and income. A repair repeated by the second opening
    // would raise the number.
    EXPECT_EQ(runTask(CategoryTable().queryRows([this](PostgrestQuery q) { return q.eq("wallet_id", walletId).eq("title", "Uncategorised"); })).size(), 2)
        << "the repair runs once per wallet";
}

TEST_F(ChatStartTest, OfflineTheCategoriesComeFromTheLocalSourceAndNothingIsCreated) {
    // One filter serves both the delete and the later query, so the rows found missing at the end
    // are the same kind that was removed.
    const auto uncategorised = [this](PostgrestQuery q) { return q.eq("wallet_id", walletId).eq("title", "Uncategorised"); };
    runTask(CategoryTable().delete_(uncategorised));  // the demo user starts with them
    setConnection(false, false);
    openPage();
    EXPECT_TRUE(page->initialLoadDone());
    EXPECT_TRUE(runTask(CategoryTable().queryRows(uncategorised)).isEmpty());
}

// The home-screen add link names a wallet: a locked one is taken only once its holder
// passed the device's check, asked once while it stays selected; an open one at once.
TEST_F(ChatStartTest, ALinkedLockedWalletIsTakenOnlyAfterTheDeviceCheck) {
    // 0 stands for not found and is caught by the checks after the loop. A wallet whose lock flag
    // is absent counts as open, and the current wallet is not taken as the open one.
    qint64 locked = 0, open = 0;
    for (const WalletViewWithMembersRow& w : runTask(RepositoryRegistry::instance().wallet().queryWalletView(userId))) {
        const qint64 id = w.id().value_or(0);
        if (w.isLocked().value_or(false)) locked = id;
        else if (id != walletId) open = id;
    }
    ASSERT_NE(locked, 0) << "the demo has a locked wallet";
    ASSERT_NE(locked, walletId);
    ASSERT_NE(open, 0);
    // The access object is shared by the whole process, so a wallet opened in an earlier test
    // would otherwise skip the check here.
    LockedWalletAccess::instance().reset();
    auto device = std::make_unique<FakeDeviceAuthentication>(FakeDeviceAuthentication::Answer::No);
    // Ownership moves to DeviceAuthentication on the next line. The reference is kept to change
    // the answer and count the questions, and must not be used after install(nullptr) at the end.
    FakeDeviceAuthentication& check = *device;
    DeviceAuthentication::install(std::move(device));
    // Each call is a fresh visit: the old page goes first, and the linked id is set in the setup
    // callback.
    auto openLinkedTo = [&](qint64 id) {
        page.reset();
        openPage([id](AddTransactionChatModeWidgetState& p) { p.setWalletId(id); });
    };

    openLinkedTo(locked);
    EXPECT_EQ(check.reasons.size(), 1);
    EXPECT_EQ(FFAppState::instance().currentWalletId(), walletId) << "refused: the wallet stays as it was";
    EXPECT_EQ(AppPresenter::instance().toastMessage(), WalletStrings::authenticationFailed());
    EXPECT_FALSE(LockedWalletAccess::instance().isOpen(locked));

    check.setAnswer(FakeDeviceAuthentication::Answer::Unsupported);
    openLinkedTo(locked);
    EXPECT_EQ(FFAppState::instance().currentWalletId(), walletId) << "no check here: no way in";

    check.setAnswer(FakeDeviceAuthentication::Answer::Yes);
    openLinkedTo(locked);
    // One question from the refusal, none from the device without a check, and one from this
    // success make 2.
    EXPECT_EQ(check.reasons.size(), 2);
    EXPECT_EQ(FFAppState::instance().currentWalletId(), locked);
    EXPECT_EQ(FFAppState::instance().currentWalletIdList(), QList<qint64>{locked});
    EXPECT_TRUE(LockedWalletAccess::instance().isOpen(locked));

    // An open wallet asks nothing; the locked one left behind asks again.
    openLinkedTo(open);
    // No new question was asked, so the count stays at 2, and leaving the locked wallet closes it.
    // That is why the next visit brings the count to 3.
    EXPECT_EQ(FFAppState::instance().currentWalletId(), open);
    EXPECT_EQ(check.reasons.size(), 2);
    EXPECT_FALSE(LockedWalletAccess::instance().isOpen(locked));
    openLinkedTo(locked);
    EXPECT_EQ(check.reasons.size(), 3);
    EXPECT_EQ(FFAppState::instance().currentWalletId(), locked);
    DeviceAuthentication::install(nullptr);
    LockedWalletAccess::instance().reset();
}
