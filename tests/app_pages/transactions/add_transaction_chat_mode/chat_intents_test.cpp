/*
 * Checks what the chat does when a reply calls for another part of the app instead of an entry: a
 * dialog that leads to Money Tools, or the move-money sheet. A test stores the two rows of an
 * exchange, or sends a real message, and lets the steering object act on them. Steering calls wait
 * for the user, so they are started as tasks while the test answers the dialog or fills in the
 * sheet. The results are then read back from the stored chat rows, the entries and the router's
 * stack.
 */
#include "chat_page_fixture.h"
#include "chat_page_router.h"
#include "component/rewards/rewards_feature.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "kivo/util/async.h"
#include "services/transaction_action/chat_steering.h"

// The goal celebrations a saved movement asks for, counted; the rest of rewards is off.
class CountedGoalCelebrations : public QuietRewards {
public:
    // The counter belongs to the test and is held by reference, so the test can go on reading it
    // after the object itself has been handed over to RewardsFeature.
    explicit CountedGoalCelebrations(int& count) : count_(count) {}
    QCoro::Task<void> evaluateGoalsAndCelebrate() override {
        ++count_;
        co_return;
    }

private:
    int& count_;
};

// Replies that steer the app: the offer to set up a record in Money Tools and the
// move-money sheet, against dovra-backend with the demo user (Main wallet, Card, ...).
class ChatIntentsTest : public ChatPageTest {
protected:
    void SetUp() override {
        ChatPageTest::SetUp();
        // Needs the userId, so it follows the base set-up.
        routing = std::make_unique<ChatPageRouter>(userId);
        router = routing->get();
    }
    void TearDown() override {
        // Dismissing the sheet and then processing events lets a task that waits on it run to its
        // end while the router still exists. Only after that are the router and the page's own
        // set-up taken down.
        if (AddTransferModel* open = TransferSheetPresenter::instance().current()) open->dismiss();
        QCoreApplication::processEvents();
        routing.reset();
        ChatPageTest::TearDown();
    }

    // One exchange's two rows, as a send leaves them before the reply is carried out.
    struct Exchange {
        qint64 user = 0;
        qint64 assistant = 0;
    };
    // The assistant row is stored without a message, so a text found in it later was written by
    // the steering under test.
    Exchange exchange(const QString& message) {
        Exchange e;
        e.user = runTask(ChatHistoryTable().insert(
                             QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "user"}, {"message", message}}))
                     .id();
        e.assistant =
            runTask(ChatHistoryTable().insert(QJsonObject{{"wallet_id", walletId}, {"user_id", userId}, {"role", "assistant"}}))
                .id();
        // The rows were inserted behind the page's back, so it has to read them again before it
        // can show a change to them.
        refreshChatRows();
        return e;
    }
    // Reads from the backend, not from the page. An unknown id gives an empty object, whose
    // message reads as an empty string and whose flags read as false.
    QJsonObject stored(qint64 id) {
        for (const ChatHistoryRow& row : chatHistory())
            if (row.id() == id) return row.data();
        return {};
    }
    // The cards linked to an entry, as (wallet, transaction) pairs.
    QList<QPair<qint64, qint64>> cardsSince(qint64 lastId) {
        QList<QPair<qint64, qint64>> cards;
        for (const ChatHistoryRow& row : chatHistory()) {
            const QJsonObject& d = row.data();
            // lastId marks the state before the action: rows up to and including it are ignored,
            // which leaves out cards that were there already.
            if (row.id() > lastId && d.value("is_transaction").toBool())
                cards.append({d.value("wallet_id").toInteger(), d.value("transaction_id").toInteger()});
        }
        return cards;
    }
    qint64 lastChatId() {
        const QList<ChatHistoryRow> rows = chatHistory();
        // With an empty history the mark is 0, so any row stored later counts as new.
        return rows.isEmpty() ? 0 : rows.last().id();
    }
    qint64 walletNamed(const QString& name) {
        // Looks in the page's own wallets, so the page has to be open. A missing name fails the
        // test, and the 0 returned matches no wallet.
        for (const WalletDataStruct& w : page->wallets())
            if (w.name() == name) return w.id();
        ADD_FAILURE() << "no wallet " << name.toStdString();
        return 0;
    }
    // Waits for the sheet the chat opened and starts it as its first frame would.
    AddTransferModel* openedSheet() {
        // The result of the wait is not checked here; on a timeout the function returns null, and
        // callers assert on that. The limit is long because a sent message must first get its
        // reply.
        waitUntil([] { return TransferSheetPresenter::instance().current() != nullptr; }, 20000);
        AddTransferModel* sheet = TransferSheetPresenter::instance().current();
        if (sheet) sheet->start();
        return sheet;
    }

    std::unique_ptr<ChatPageRouter> routing;
    // Borrowed from routing, so it must not be used once routing has been reset.
    AppRouter* router = nullptr;
};

TEST_F(ChatIntentsTest, ARecordToSetUpLeavesAHintAndOffersMoneyTools) {
    openPage();
    struct Case {
        // The type the steering receives; word is the phrase expected for it in the dialog and the
        // hint.
        const char* resourceType;
        const char* word;
        std::optional<bool> answer;  // none: a tap outside
        bool withAssistantRow;
    };
    const Case cases[] = {
        {"savings", "a savings goal", false, true},
        {"budget", "a budget", std::nullopt, true},
        {"vacation", "a vacation", true, true},
        {"debt", "a debt", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resourceType);
        const Exchange e = exchange("set something up");
        // The depth of the stack before the offer, to show afterwards that a refusal opened no
        // page.
        const qsizetype depth = router->stack().size();
        QString title, message;
        bool done = false;
        // The lambda is named and stays in scope through the wait below, because a coroutine made
        // from a lambda reads its captures through the lambda object after each suspension.
        auto run = [&]() -> QCoro::Task<void> {
            co_await page->sender()->steering()->createResource(nullptr,
                                                      c.withAssistantRow ? std::optional<qint64>(e.assistant) : std::nullopt,
                                                      QString::fromUtf8(c.resourceType), e.user);
            done = true;
        };
        startTask(run(), "[test]");
        // createResource does not finish until the dialog is answered, so the answer is given from
        // inside the wait. The texts are copied first, as the dialog is gone by the time they are
        // compared.
        ASSERT_TRUE(waitUntil([&] {
            if (DialogRequest* d = AppPresenter::instance().currentDialog()) {
                title = d->title();
                message = d->message();
                EXPECT_EQ(d->confirmText(), "Take me there");
                EXPECT_EQ(d->cancelText(), "Not now");
                // Tests whether there is an answer, not whether it is yes: false still goes
                // through answer() as "Not now", and only an empty value takes the dismiss path.
                if (c.answer) d->answer(*c.answer);
                else d->dismiss();
            }
            return done;
        }, 20000));
        const QString word = QString::fromUtf8(c.word);
        EXPECT_EQ(title, "Create in Money Tools?");
        EXPECT_EQ(message, "Creating " + word + " happens in the Money Tools tab. Want to head there now?");
        const QString hint = "You can create " + word + " in the Money Tools tab.";
        // In the debt case the assistant row exists but was not passed on, so it must stay
        // untouched: no message, and not excluded from the history.
        EXPECT_EQ(stored(e.assistant).value("message").toString(), c.withAssistantRow ? hint : QString());
        if (c.withAssistantRow) {
            EXPECT_EQ(shown(e.assistant).value("message").toString(), hint);
        }
        // Neither row goes into the next parser request's history.
        EXPECT_EQ(stored(e.assistant).value("excluded_from_ai_context").toBool(), c.withAssistantRow);
        EXPECT_TRUE(stored(e.user).value("excluded_from_ai_context").toBool());
        // An empty optional does not equal true, so a dismissed dialog goes to the other branch
        // together with a plain no.
        if (c.answer == true) {
            EXPECT_EQ(router->top()->routeName(), "MoneyTools");
            // Back to the chat, so the next case starts from the same stack.
            router->pop();
        } else {
            EXPECT_EQ(router->stack().size(), depth) << "the user stays on the chat";
        }
    }
}

TEST_F(ChatIntentsTest, LendingToSomeoneOpensTheSheetOnLendBorrowAndACancelLeavesOnlyTheHint) {
    // The lookup is sensitive to case: "savings" gives a tab, while "Savings", although it is a
    // tab's name, gives none.
    EXPECT_EQ(moveFundTabName("lend_borrow"), "LendBorrow");
    EXPECT_EQ(moveFundTabName("Savings"), std::nullopt);
    EXPECT_EQ(moveFundTabName("savings"), "Savings");
    openPage();
    // Both marks are taken before the send, so the checks at the end show that a cancelled sheet
    // added neither a card nor an entry.
    const qint64 lastBefore = lastChatId();
    const qint64 inputsBefore = lastInputId();
    page->setMessageText("lend 20 to Sam");
    page->send();
    AddTransferModel* sheet = openedSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->transferMode(), "LendBorrow");
    EXPECT_TRUE(page->moveSheetOpen());
    EXPECT_EQ(sheet->walletMaps().size(), page->wallets().size()) << "the sheet gets the page's wallets";
    // The sheet is closed before waiting for the send to end, since the send carries the reply out
    // and moveSheetOpen stays true until then.
    sheet->dismiss();
    ASSERT_TRUE(waitUntil([&] { return !page->isSending(); }, 20000));
    EXPECT_FALSE(page->moveSheetOpen());

    const qint64 assistant = page->sender()->assistantRow()->id();
    EXPECT_EQ(stored(assistant).value("message").toString(), "Opened the move-fund popup for you.");
    EXPECT_TRUE(stored(assistant).value("excluded_from_ai_context").toBool());
    EXPECT_TRUE(cardsSince(lastBefore).isEmpty());
    EXPECT_EQ(lastInputId(), inputsBefore);
}

TEST_F(ChatIntentsTest, ASavedMovementBecomesACardInEachLegsWallet) {
    int celebrations = 0;
    openPage();
    // One counter serves both movements below, so it is expected at 1 after the first and 2 after
    // the second: one evaluation per save, not one per leg.
    RewardsFeature::install(std::make_unique<CountedGoalCelebrations>(celebrations));
    const qint64 main = walletNamed("Main wallet");
    const qint64 card = walletNamed("Card");

    // Between two wallets: the paying leg in the paying wallet's chat, the other in the other's.
    {
        const Exchange e = exchange("move 20 to Card");
        const qint64 lastBefore = lastChatId();
        bool done = false;
        auto run = [&]() -> QCoro::Task<void> {
            co_await page->sender()->steering()->moveFund(nullptr, e.assistant, QStringLiteral("transfer"), e.user);
            done = true;
        };
        // Started without waiting, because moveFund stays suspended until the sheet is saved, and
        // the sheet is filled in by the lines that follow.
        startTask(run(), "[test]");
        AddTransferModel* sheet = openedSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->transferMode(), "Transfer");
        sheet->tapSourceWallet(main);
        sheet->tapDestinationWallet(card);
        sheet->amountTyped("20");
        sheet->setItemText("To the card");
        ASSERT_TRUE(runTask(sheet->runSave(), 20000));
        ASSERT_TRUE(waitUntil([&] { return done; }, 20000));

        QList<InputRow> legs;
        for (const InputRow& row : inputRows())
            if (row.item() == u"To the card") legs << row;
        ASSERT_EQ(legs.size(), 2);
        // The order in which the two legs are stored is not relied on; the wallet tells which one
        // pays.
        const InputRow& out = legs[0].data().value("wallet_id").toInteger() == main ? legs[0] : legs[1];
        const InputRow& in = legs[0].data().value("wallet_id").toInteger() == main ? legs[1] : legs[0];
        EXPECT_EQ(in.data().value("wallet_id").toInteger(), card);
        // Compares the order too: the paying wallet's card is stored first, and each card points
        // to the leg in its own wallet.
        EXPECT_EQ(cardsSince(lastBefore), (QList<QPair<qint64, qint64>>{{main, out.id()}, {card, in.id()}}));
        EXPECT_EQ(stored(e.assistant).value("message").toString(), "Opened the move-fund popup for you.");
        EXPECT_EQ(celebrations, 1);
        EXPECT_FALSE(page->moveSheetOpen());
    }

    // Into a savings goal: one row, one card in the current wallet.
    {
        const Exchange e = exchange("put 15 into my savings");
        const qint64 lastBefore = lastChatId();
        bool done = false;
        auto run = [&]() -> QCoro::Task<void> {
            co_await page->sender()->steering()->moveFund(nullptr, e.assistant, QStringLiteral("savings"), e.user);
            done = true;
        };
        startTask(run(), "[test]");
        AddTransferModel* sheet = openedSheet();
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->transferMode(), "Savings");
        // The goals load after the sheet has opened, and chooseGoal takes an index into that list,
        // so it has to be there first.
        ASSERT_TRUE(waitUntil([&] { return sheet->goalListState() == "list"; }, 20000)) << sheet->goalListState().toStdString();
        sheet->chooseGoal(0);
        sheet->amountTyped("15");
        sheet->setItemText("Goal payment");
        ASSERT_TRUE(runTask(sheet->runSave(), 20000));
        ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
        const QList<QPair<qint64, qint64>> cards = cardsSince(lastBefore);
        // A goal has no wallet on the receiving side, so there is one leg and one card, unlike the
        // two of the transfer above.
        ASSERT_EQ(cards.size(), 1);
        EXPECT_EQ(cards.first().first, walletId);
        EXPECT_EQ(celebrations, 2);
    }
}
