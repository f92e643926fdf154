/*
 * Drives the open chat page against a test backend and checks what a send leaves behind: saved
 * entries, chat rows, the cards shown on the page and any text put back in the box. A typical test
 * opens the page, notes lastInputId(), sends a message and reads back the entries created after
 * that mark. Where the parser's answer matters, scriptParse sets it before the send, often with a
 * body built by reply() and coffee(). The rows are read from the backend while the cards are read
 * from the page, so the two can be checked against each other.
 */
#include <QDate>
#include <QScopeGuard>

#include "answering_reward_dialogs.h"
#include "component/rewards/rewards_feature.h"
#include "backend/supabase/database/tables/profile.h"
#include "chat_page_fixture.h"
#include "kivo/internationalization/ff_localizations.h"
#include "l10n/chat_strings.h"
#include "platform/in_app_review/in_app_review.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/remote_config/remote_config_util.h"
#include "repositories/input_repository.h"
#include "services/rewards/milestone_service.h"
#include "services/transaction_action/parser_request_texts.h"

namespace {

// The local date as yyyy-MM-dd, read anew at each call, so two calls on either side of midnight
// differ.
QString today() { return QDate::currentDate().toString(Qt::ISODate); }

}  // namespace

// Adds to the page fixture a send that answers dialogs while it waits, and builders for the
// parser's scripted replies.
class ChatSendTest : public ChatPageTest {
protected:
    // Sends through the button as a user would and answers every dialog it opens with
    // `confirm`; the titles of those dialogs, in order.
    QStringList sendAnsweringDialogs(const QString& text, bool confirm = false) {
        page->setMessageText(text);
        page->send();
        QStringList titles;
        // The condition does the answering: each poll answers the dialog then open, and the wait
        // ends once the page is not sending and holds no sending message. The result of the wait
        // is dropped, so a send that hangs for 40 seconds shows only in what the caller checks
        // next.
        waitUntil(
            [&] {
                if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
                    titles << dialog->title();
                    dialog->answer(confirm);
                }
                return !page->isSending() && page->sendingMessage().isEmpty();
            },
            40000);
        return titles;
    }

    // The parser's whole answer. `editId` names the stored entry an edit or a delete is aimed at;
    // an add passes 0 because there is no entry yet.
    QJsonObject reply(const QString& intent, qint64 editId, const QJsonArray& transactions, const QString& message) {
        return QJsonObject{{"intent", intent},
                           {"edit_transaction_id", editId},
                           {"transactions", transactions},
                           {"message", message}};
    }
    // One parsed expense for such a reply. Its ids come from the fixture's own wallet, whichever
    // wallet is current, and it names neither a user nor a wallet, so those must come from the
    // app.
    QJsonObject coffee(double amount) {
        return QJsonObject{{"item", "Coffee"},       {"amount", amount},
                           {"type", "Expense"},      {"date", today()},
                           {"category_title", "Food"}, {"category_id", categoryIds.value("Food")},
                           {"subcategory_id", subcategoryIds.value("Coffee")}};
    }
    // Gives 0 while the sender has no assistant row. Tests use that both to wait for the
    // placeholder and to see that it was taken away.
    qint64 assistantRowId() const { return page->sender()->assistantRow() ? page->sender()->assistantRow()->id() : 0; }
};

TEST_F(ChatSendTest, TwoItemsAreSavedAsTwoCardsOfOneExchange) {
    openPage();
    // The spacing is part of the check: none before the category's id, one before a subcategory's.
    // With ids 3, 7 and 8 the line reads "Food(id:3)(subcategory:Coffee (id:7), Lunch (id:8))".
    const QString foodLine = QStringLiteral("Food(id:%1)(subcategory:Coffee (id:%2), Lunch (id:%3))")
                                 .arg(categoryIds.value("Food"))
                                 .arg(subcategoryIds.value("Coffee"))
                                 .arg(subcategoryIds.value("Lunch"));
    EXPECT_TRUE(ParserRequestTexts::parserCategoryList(FFAppState::instance().categoryListExpense(), page->subcategories())
                    .contains(foodLine));
    // The mark is taken before the send, so whatever inputsCreatedSince(before) returns was saved
    // by this message.
    const qint64 before = lastInputId();

    send("coffee 4.50 and lunch 12");

    const QList<InputRow> saved = inputsCreatedSince(before);
    // Fatal, because the lines below index both entries.
    ASSERT_EQ(saved.size(), 2);
    EXPECT_EQ(saved[0].data().value("category_id").toInteger(), categoryIds.value("Food"));
    EXPECT_EQ(saved[1].data().value("category_id").toInteger(), categoryIds.value("Food"));
    EXPECT_EQ(saved[0].data().value("subcategory_id").toInteger(), subcategoryIds.value("Coffee"));
    EXPECT_EQ(saved[1].data().value("subcategory_id").toInteger(), subcategoryIds.value("Lunch"));
    // The typed text is stored with the first entry alone. The second has a null message_in, so
    // one message is not recorded twice.
    EXPECT_EQ(saved[0].data().value("message_in").toString(), "coffee 4.50 and lunch 12");
    EXPECT_TRUE(saved[1].data().value("message_in").isNull());

    // The exchange's assistant row carries the first; a new row the second.
    const qint64 assistantId = assistantRowId();
    // Stays 0 unless some row other than the assistant's points at the second entry, so the check
    // after the loop fails if the second card was never written.
    qint64 secondCardId = 0;
    for (const ChatHistoryRow& row : chatHistory()) {
        const QJsonObject& d = row.data();
        if (row.id() == assistantId) {
            EXPECT_EQ(d.value("transaction_id").toInteger(), saved[0].id());
            EXPECT_TRUE(d.value("is_transaction").toBool());
        } else if (d.value("transaction_id").toInteger() == saved[1].id()) {
            secondCardId = row.id();
            EXPECT_TRUE(d.value("excluded_from_ai_context").toBool());
        }
    }
    ASSERT_NE(secondCardId, 0);
    // Both shown at once, before any fetch.
    EXPECT_EQ(shown(assistantId).value("category_title").toString(), "Food");
    EXPECT_EQ(shown(assistantId).value("subcategory_title").toString(), "Coffee");
    EXPECT_EQ(shown(secondCardId).value("subcategory_title").toString(), "Lunch");
    EXPECT_EQ(shown(secondCardId).value("transaction_id").toInteger(), saved[1].id());
    EXPECT_FALSE(page->isSending());
    EXPECT_TRUE(page->sendingMessage().isEmpty());
    // The extra parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(savedInputModes(), (QStringList{"text", "text"}));
}

// The demo user last logged yesterday with a streak of 4: through the app's rewards
// wiring the first chat entry of today raises it to 5; an entry on a later visit the
// same day leaves it there.
TEST_F(ChatSendTest, AChatEntryOnANewDayRaisesTheStoredStreakOnce) {
    RewardsFeature::install(nullptr);
    RewardsFeature::wire();
    // The streak dialog is answered at once: the page's window has no presenter to show it.
    QList<BadgeDialogContent> shown;
    RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
    // Declared after `shown`, so it runs first when the test ends: the dialogs that hold a pointer
    // to that list are replaced before the list is destroyed. It also runs when an ASSERT returns
    // early, which keeps the real rewards out of later tests.
    const auto unwire = qScopeGuard([] {
        RewardDialogs::install(nullptr);
        RewardsFeature::install(std::make_unique<QuietRewards>());
        InputRepository::setMilestoneRecheck({});
        MilestoneService::resetForTesting();
    });
    // Reads the profile's row and not the app state, so a streak raised only in memory would not
    // pass. A profile without a count reads as -1, which matches neither 4 nor 5.
    auto storedStreak = [] {
        return runTask(ProfileTable().queryRows([](PostgrestQuery q) { return q; })).first().streakCount().value_or(-1);
    };
    ASSERT_EQ(storedStreak(), 4);
    for (const char* text : {"coffee 4.50", "lunch 12"}) {
        // Opened again in each round, so the second entry comes from a new visit. The stored
        // streak goes from 4 to 5 in the first round and must still be 5 after the second.
        openPage();
        const qint64 before = lastInputId();
        send(QString::fromLatin1(text));
        ASSERT_EQ(inputsCreatedSince(before).size(), 1) << text;
        EXPECT_EQ(storedStreak(), 5) << text;
    }
}

// A logged entry asks for the store review, which asks no more than once in 30 days.
TEST_F(ChatSendTest, ALoggedEntryAsksForTheReviewOnceWithinThirtyDays) {
    RecordingInAppReview review;
    InAppReview::install(&review);
    // InAppReview holds a plain pointer to the local object above. The guard is declared later and
    // so runs earlier, clearing the pointer before the object goes.
    const auto uninstall = qScopeGuard([] { InAppReview::install(nullptr); });
    openPage();
    send("coffee 4.50");
    EXPECT_EQ(review.requests(), 1);
    send("lunch 12");
    EXPECT_EQ(review.requests(), 1) << "asked a moment ago";
}

TEST_F(ChatSendTest, ADoubleTapSendsOnce) {
    openPage();
    const auto userRows = [this] {
        int count = 0;
        // The comparison adds 1 for a user's row and 0 for others.
        for (const ChatHistoryRow& r : chatHistory()) count += r.data().value("role").toString() == u"user";
        return count;
    };
    const int userRowsBefore = userRows();
    page->setMessageText("taxi 8");
    // The two calls follow each other with no wait between them, so the first must mark the page
    // as busy before it returns. A mark set only once a request was answered would let the second
    // call write another user row.
    page->send();
    page->send();
    ASSERT_TRUE(waitUntil([&] { return !page->isSending(); }, 20000));
    EXPECT_EQ(userRows(), userRowsBefore + 1);
}

TEST_F(ChatSendTest, FailedParsesEndTheSendWithTheirAnswer) {
    struct Case {
        const char* name;
        int status;
        QJsonValue body;
        int delayMs;
        QString contentType;
        bool timedOut;  // else: placeholder gone and manual entry offered
    };
    // The first two cases reach the same answer by different roads: the backend reports a timeout
    // itself, or the page stops waiting. The second case's reply is a well-formed 200, so only its
    // lateness makes it fail.
    const Case cases[] = {
        {"backend 408", 408, QJsonObject{{"error", "timeout"}}, 0, {}, true},
        {"parse outlives its limit", 200, QJsonObject{{"intent", "clarify"}}, 1500, {}, true},
        {"server error", 500, QJsonObject{{"error", "boom"}}, 0, {}, false},
        {"2xx that is no JSON", 200, QJsonValue(QStringLiteral("<html>busy</html>")), 0, "text/html", false},
        {"2xx JSON that is no object", 200, QJsonArray{1, 2}, 0, {}, false},
    };
    // 600 ms lies below the 1500 ms delay of the slow case, while the other cases reply without
    // any delay and stay within the limit.
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.parseLimitMs = 600; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scriptParse(c.status, c.body, c.delayMs, c.contentType);
        const qint64 before = lastInputId();
        const QStringList dialogs = sendAnsweringDialogs("lunch 12");
        const qint64 assistantId = assistantRowId();
        EXPECT_EQ(lastInputId(), before) << "nothing is saved";
        EXPECT_FALSE(page->isSending());
        // A timeout keeps the assistant row and puts its answer there, with no dialog. The other
        // failures remove the row and ask about manual entry, which sendAnsweringDialogs declines
        // because `confirm` is false.
        if (c.timedOut) {
            EXPECT_TRUE(dialogs.isEmpty());
            ASSERT_NE(assistantId, 0);
            EXPECT_EQ(shown(assistantId).value("message").toString(), "That took too long to go through. Please try again.");
        } else {
            EXPECT_EQ(dialogs, QStringList{ChatStrings::manualEntryPrompt()});
            EXPECT_EQ(assistantId, 0) << "the placeholder is gone";
        }
        // A condition that is never true turns waitUntil into a pause of the given length, with no
        // pause asked for where delayMs is 0. Without it the slow reply could arrive during the
        // next case.
        waitUntil([] { return false; }, c.delayMs);  // the late reply of the slow case has passed
    }
}

TEST_F(ChatSendTest, EditChangesTheNamedEntryAndADeleteOfAnotherWalletsEntryChangesNothing) {
    openPage();
    const qint64 before = lastInputId();
    send("coffee 4.50");
    const QList<InputRow> saved = inputsCreatedSince(before);
    ASSERT_EQ(saved.size(), 1);
    const qint64 coffeeId = saved[0].id();

    scriptParse(200, reply("edit_transaction", coffeeId, QJsonArray{coffee(5.5)}, "Updated it."));
    send("make the coffee 5.50");
    const InputRow edited = inputsCreatedSince(before).first();
    EXPECT_DOUBLE_EQ(edited.data().value("amount").toDouble(), 5.5);
    // The scripted reply carries no user or wallet, so an edit that wrote only what the parser
    // returned could lose them.
    EXPECT_EQ(edited.data().value("user_id").toString(), userId);
    EXPECT_EQ(edited.data().value("wallet_id").toInteger(), walletId);
    EXPECT_FALSE(page->lastActionFailed());

    // This wallet belongs to the same user, so a check on the owner alone would let the change
    // through. The refusal has to come from the wallet.
    const qint64 otherWallet = runTask(WalletTable().insert(QJsonObject{
        {"name", "Other"}, {"user_id", userId}, {"currency_code", "USD"}, {"currency_symbol", "$"}})).id();
    const qint64 otherCategory = insertCategory(otherWallet, "Food", "Expense");
    const qint64 foreignId = runTask(InputTable().insert(QJsonObject{
        {"item", "Rent"}, {"amount", 900}, {"type", "Expense"}, {"date", today()}, {"user_id", userId},
        {"wallet_id", otherWallet}, {"category_id", otherCategory}, {"client_uuid", "00000000-0000-4000-8000-000000000001"}})).id();

    // Both intents aim at the foreign entry, stored with 900, while the reply offers an amount of
    // 1. A delete that went through would leave no row, and an edit would leave 1.
    for (const char* intent : {"delete_transaction", "edit_transaction"}) {
        SCOPED_TRACE(intent);
        scriptParse(200, reply(intent, foreignId, QJsonArray{coffee(1)}, "Done."));
        send("remove the rent");
        const auto rows = runTask(InputTable().queryRows([foreignId](PostgrestQuery q) { return q.eq("id", foreignId); }));
        ASSERT_EQ(rows.size(), 1) << "the other wallet's entry stays";
        EXPECT_DOUBLE_EQ(rows[0].data().value("amount").toDouble(), 900);
        EXPECT_TRUE(page->lastActionFailed());
        // The scripted "Done." must not be shown, as the chat would then confirm a change that was
        // not made.
        EXPECT_EQ(shown(assistantRowId()).value("message").toString(), "I couldn't find that entry.");
    }

    // The parser's own delete of the entry it logged here goes through.
    refreshChatRows();
    // The list of transactions is empty here: a delete needs only the id of the entry.
    scriptParse(200, reply("delete_transaction", coffeeId, {}, "Deleted."));
    send("delete that");
    EXPECT_FALSE(page->lastActionFailed());
    EXPECT_TRUE(runTask(InputTable().queryRows([coffeeId](PostgrestQuery q) { return q.eq("id", coffeeId); })).isEmpty());
}

TEST_F(ChatSendTest, ASendThatCannotGoOnPutsTheTextBack) {
    // With the offline queue switched off nothing can wait for later.
    auto config = std::make_unique<RemoteConfigService>("http://127.0.0.1:1/unreachable", QDir(root()).filePath("rc.json"));
    // Starts from the app's full set of defaults and replaces one value, so the other settings
    // stay as they are.
    QHash<QString, QString> defaults = remoteConfigDefaults();
    defaults.insert("offline_chat_queue_enabled", "false");
    config->setDefaults(defaults);
    RemoteConfigService::install(std::move(config));
    // 300 ms is well under the 1200 ms delay set below, so the limit is reached while the insert
    // is still unanswered.
    openPage([](AddTransactionChatModeWidgetState& p) { p.timings.rowInsertLimitMs = 300; });
    // The user row outlives its limit.
    BackendHttp http(backend);
    // Set only after the page is open: the fault serves a single request to this path, and the
    // page's own loading could use it up. Dividing by 100 accepts any 2xx status, as 204 / 100 is
    // 2.
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults", QJsonObject{{"path", "/rest/v1/chat_history"}, {"delay_ms", 1200}, {"times", 1}},
                         kAdminToken).status / 100, 2);
    send("lunch 12");
    EXPECT_EQ(page->messageText(), "lunch 12");
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "That took too long to go through. Please try again.");
    EXPECT_FALSE(page->isSending());
    EXPECT_TRUE(page->sendingMessage().isEmpty());
    // Lets the delayed insert run out before the next fault is set, so that its late answer does
    // not mix with the second send.
    waitUntil([] { return false; }, 1200);

    // A refused insert ends the send too; the send button works again.
    ASSERT_EQ(http.admin("POST", "/admin/v1/faults", QJsonObject{{"path", "/rest/v1/chat_history"}, {"status", 500}, {"times", 1}},
                         kAdminToken).status / 100, 2);
    page->setMessageText("lunch 12");
    page->send();
    ASSERT_TRUE(waitUntil([&] { return !page->isSending(); }));
    EXPECT_TRUE(page->sendingMessage().isEmpty());

    // Offline.
    setConnection(false, false);
    // The page is dropped and opened again without a connection, so this send starts offline
    // instead of losing the connection on the way.
    page.reset();
    openPage();
    const qint64 before = lastInputId();
    send("taxi 8");
    EXPECT_EQ(page->messageText(), "taxi 8");
    EXPECT_EQ(AppPresenter::instance().toastMessage(), FFLocalizations::of().getText("er4f237b"));
    EXPECT_FALSE(page->isSending());
    EXPECT_EQ(lastInputId(), before);
    RemoteConfigService::install(nullptr);
}

TEST_F(ChatSendTest, AWalletChangedOnTheOpenPageIsParsedWithItsOwnCategories) {
    openPage();
    const qint64 otherWallet = runTask(WalletTable().insert(QJsonObject{
        {"name", "Trip"}, {"user_id", userId}, {"currency_code", "USD"}, {"currency_symbol", "$"}})).id();
    // The first wallet has a Transport category as well, so the title would prove nothing. Only
    // the id tells whose category list the parser was given.
    const qint64 tripTransport = insertCategory(otherWallet, "Transport", "Expense");
    FFAppState::instance().update([&] { useWallet(otherWallet, "Trip"); });
    const qint64 before = lastInputId();
    send("taxi 8");
    const QList<InputRow> saved = inputsCreatedSince(before);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].data().value("wallet_id").toInteger(), otherWallet);
    EXPECT_EQ(saved[0].data().value("category_id").toInteger(), tripTransport);
}

// The wallet is switched while the parser is still answering: the send stays in the
// wallet it started in, its rows, its entry with that wallet's category, and its card.
TEST_F(ChatSendTest, AWalletSwitchedDuringASendSavesIntoTheWalletOfTheSend) {
    openPage();
    const qint64 trip = runTask(WalletTable().insert(QJsonObject{
        {"name", "Trip"}, {"user_id", userId}, {"currency_code", "EUR"}, {"currency_symbol", "€"}})).id();
    // With a Food category of its own, the new wallet could take the entry without an error, so a
    // send that wrongly followed the switch would show only in the ids checked below.
    insertCategory(trip, "Food", "Expense");
    const qint64 before = lastInputId();
    // The delay of 1500 ms keeps the send open long enough for the wallet to be switched before
    // the answer comes.
    scriptParse(200, reply("add_transaction", 0, QJsonArray{coffee(4.5)}, "Noted."), 1500);

    page->setMessageText("coffee 4.50");
    page->send();
    // Once the assistant row is there the send has begun writing to the chat, and the parser's
    // answer is still held back. Switching earlier would test the start of a send instead.
    ASSERT_TRUE(waitUntil([&] { return assistantRowId() != 0; }, 10000));
    FFAppState::instance().update([&] {
        CurrentWalletStruct current;
        current.id = trip;
        current.name = QStringLiteral("Trip");
        // The currency changes too, so a card that took it from the app state would show EUR where
        // USD is expected.
        CurrencyDataStruct euro;
        euro.code = QStringLiteral("EUR");
        euro.symbol = QStringLiteral("€");
        current.currency = euro;
        FFAppState::instance().setCurrentWallet(current);
    });
    // Waits for a new entry as well as for the end of the send, so a send that ends without saving
    // fails here.
    ASSERT_TRUE(waitUntil([&] { return !page->isSending() && lastInputId() != before; }, 40000));

    const QList<InputRow> saved = inputsCreatedSince(before);
    ASSERT_EQ(saved.size(), 1);
    EXPECT_EQ(saved[0].data().value("wallet_id").toInteger(), walletId);
    EXPECT_EQ(saved[0].data().value("category_id").toInteger(), categoryIds.value("Food"));
    int rowsOfTheSend = 0;
    for (const ChatHistoryRow& row : chatHistory()) {
        // Picks the two rows of this exchange, the assistant's by its id and the user's by its
        // text, and passes over others such as a greeting.
        if (row.id() != assistantRowId() && row.data().value("message").toString() != u"coffee 4.50") continue;
        ++rowsOfTheSend;
        EXPECT_EQ(row.data().value("wallet_id").toInteger(), walletId) << "row " << row.id();
    }
    // Without this count the loop would also pass if it had matched no row at all.
    EXPECT_EQ(rowsOfTheSend, 2);
    EXPECT_EQ(shown(assistantRowId()).value("wallet_currency_code").toString(), "USD");
    EXPECT_EQ(shown(assistantRowId()).value("subcategory_title").toString(), "Coffee");
}

TEST_F(ChatSendTest, APrefillFromTheAppsOwnCodeSendsOnceWithItsSource) {
    // The text, its source and the leave to send by itself are all set before bindSendAction(), so
    // they are in place when the send is bound.
    openPage([](AddTransactionChatModeWidgetState& p) {
        p.setPrefill("taxi 8");
        p.setSource("notification");
        p.setAutoSubmitPrefill(true);
        p.bindSendAction();
    });
    ASSERT_TRUE(waitUntil([&] { return savedInputModes().size() == 1 && !page->isSending(); }, 20000));
    EXPECT_EQ(savedInputModes(), QStringList{"notification"});

    page->setPrefill("taxi 8");  // the same link again
    // Gives a second send time to start; without the pause the count below would be read too early
    // to notice one.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(savedInputModes().size(), 1);

    // The source belongs to the prefilled message alone: what is typed later on the same page is
    // saved as "text".
    send("bus 2");  // typed afterwards
    EXPECT_EQ(savedInputModes(), (QStringList{"notification", "text"}));
}

TEST_F(ChatSendTest, APrefillFromALinkWaitsForATap) {
    // Taken before the page opens, because a prefill that sent itself would do so as part of the
    // opening.
    const qint64 before = lastInputId();
    openPage([](AddTransactionChatModeWidgetState& p) {
        // The spaces around the text show that it is trimmed on its way into the box. Auto-submit
        // is left unset, and that is the difference from the test above.
        p.setPrefill("  lunch 12 ");
        p.setSource("widget");
        p.bindSendAction();
    });
    ASSERT_TRUE(waitUntil([&] { return page->messageText() == "lunch 12"; }));
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(lastInputId(), before);
    EXPECT_FALSE(page->isSending());
}
