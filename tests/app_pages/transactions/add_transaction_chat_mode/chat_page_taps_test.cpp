/*
 * Clicks the chat page as drawn and checks where each click leads: an edit form, a detail page, a
 * sheet, a toast or nowhere. Entries and card rows are mostly stored before openChat, so that the
 * first load brings them in; cardOf then scrolls to a row and finds its card. Pages pushed by a
 * tap are judged by the router's route name and by the parameters in its location, and goBack
 * returns to the chat for the next step. Values are compared with what the backend holds, read
 * over its REST interface with the session's token.
 */
#include <QUrlQuery>

#include "app_state.h"
#include "chat_page_router.h"
#include "chat_page_view_fixture.h"
#include "component/transfer/add_transfer/transfer_sheet_presenter.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "kivo/nav/serialization_util.h"
#include "l10n/chat_page_strings.h"

// What the chat page's cards, wallet chip and memory link open, tapped on the real page
// against dovra-backend with the demo user; the pages they open are seen through the
// app's router (its route names and query).
class ChatPageTapsTest : public ChatPageViewTest {
protected:
    void SetUp() override {
        ChatPageViewTest::SetUp();
        // A failed ASSERT in the base set-up returns from that function only. Without this check
        // the router would be built on a page and user that were never made ready.
        if (HasFatalFailure()) return;
        routing = std::make_unique<ChatPageRouter>(userId);
        router = routing->get();
    }
    void TearDown() override {
        // The presenter is a shared instance, so a sheet left open would still be there for the
        // next test.
        if (AddTransferModel* open = TransferSheetPresenter::instance().current()) open->dismiss();
        QCoreApplication::processEvents();
        routing.reset();
        ChatPageViewTest::TearDown();
    }

    // Taken from the current session at each call, so the client must be signed in before a
    // backend helper is used.
    QString token() const { return client->currentSession()->accessToken; }
    // Goes round the page and its models, so a test can tell what is stored from what is merely
    // shown.
    QJsonArray backendRows(const QString& pathAndQuery) {
        return BackendHttp(backend).get(QStringLiteral("/rest/v1/") + pathAndQuery, token()).array();
    }
    QJsonObject backendRow(const QString& pathAndQuery) {
        const QJsonArray rows = backendRows(pathAndQuery);
        // More or fewer than one match fails the test, but the function still returns: with no
        // match it gives an empty object, and an id read from it is 0.
        EXPECT_EQ(rows.size(), 1) << pathAndQuery.toStdString();
        return rows.first().toObject();
    }
    qint64 walletNamed(const QString& name) {
        // The name goes into a URL, so a space has to be encoded: "Main wallet" is sent as
        // Main%20wallet.
        return backendRow(QStringLiteral("wallet?name=eq.") + QString::fromUtf8(QUrl::toPercentEncoding(name)))
            .value("id")
            .toInteger();
    }
    // An entry of the current wallet dated today, with the given columns on top.
    qint64 addEntry(const QJsonObject& columns) {
        QJsonObject row{{"amount", 25},
                        {"user_id", userId},
                        {"wallet_id", walletId},
                        {"date", QDate::currentDate().toString(Qt::ISODate)}};
        // Inserting a key that is already there replaces its value, so {"amount", 4.5} takes the
        // place of the 25 above while user, wallet and date stay.
        for (auto it = columns.begin(); it != columns.end(); ++it) row.insert(it.key(), it.value());
        return insertRow("input", row);
    }
    // The assistant's card row of that entry, as a saved reply leaves it.
    qint64 addCard(qint64 transactionId) {
        // Dated now, so the card stands at the newest end of the chat and falls within the first
        // page that is loaded.
        return insertRow("chat_history", {{"wallet_id", walletId},
                                          {"user_id", userId},
                                          {"role", "assistant"},
                                          {"is_transaction", true},
                                          {"transaction_id", transactionId},
                                          {"created_at", QDateTime::currentDateTime().toUTC().toString(Qt::ISODateWithMs)}});
    }
    // The card of a chat row, scrolled into view.
    QQuickItem* cardOf(qint64 chatId, const QString& cardName) {
        // A list view builds items only for rows in or near its visible part, so the row is
        // brought into view before its item is looked up. The result is null when the row is not
        // drawn or has no card of that name. Call this again after a reload instead of keeping the
        // pointer, since the item may have been replaced.
        const QVariantList rows = chat->displayRows();
        for (int i = 0; i < rows.size(); ++i) {
            if (rows[i].toMap().value("id").toLongLong() != chatId) continue;
            QMetaObject::invokeMethod(shownItem("chatListView"), "positionViewAtIndex", Q_ARG(int, i), Q_ARG(int, 4));
            qml.settle(100);
        }
        QQuickItem* row = shownItem(QStringLiteral("chatRow_%1").arg(chatId));
        if (!row) return nullptr;
        const QList<QQuickItem*> cards = shownItems(cardName, row);
        return cards.isEmpty() ? nullptr : cards.first();
    }
    QString topRoute() const { return router->top()->routeName(); }
    // A parameter of the page on top, as the JSON it was handed.
    QJsonValue topParam(const QString& name) const {
        // Decoded in full, because the JSON travels percent-encoded inside the location.
        const QString text = QUrlQuery(QUrl(router->top()->location())).queryItemValue(name, QUrl::FullyDecoded);
        // A parameter that is absent gives Undefined, which differs from an empty object, so a
        // check cannot mistake one for the other.
        if (text.isEmpty()) return QJsonValue(QJsonValue::Undefined);
        const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8());
        return doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    }
    // The ids of the wallets the page on top was handed, read as the route reads them.
    QList<qint64> topWalletIds() const {
        const QString text =
            QUrlQuery(QUrl(router->top()->location())).queryItemValue("availableWallet", QUrl::FullyDecoded);
        QList<qint64> ids;
        // Text that cannot be read as wallet rows gives an empty list, so the size checks in the
        // tests fail instead of a dereference.
        for (const WalletWithMembersRow& w : deserializeParamList<WalletWithMembersRow>(text, ParamType::SupabaseRow)
                                                 .value_or(QList<WalletWithMembersRow>{}))
            ids << w.id().value_or(0);
        return ids;
    }
    QStringList topParamNames() const {
        QStringList names;
        for (const auto& [key, value] : QUrlQuery(QUrl(router->top()->location())).queryItems()) names << key;
        return names;
    }
    // Back from the opened page to the chat.
    void goBack() {
        // Removes the opened page and checks that the chat is on top again. A failed ASSERT here
        // ends this helper, not the test that called it.
        router->pop();
        qml.settle(100);
        ASSERT_EQ(topRoute(), "AddTransactionChatMode");
    }

    std::unique_ptr<ChatPageRouter> routing;
    // Owned through routing and valid until TearDown resets it.
    AppRouter* router = nullptr;
};

TEST_F(ChatPageTapsTest, ACategoryCardOpensTheEditFormWithTheEntryTheWalletsAndTheChatRow) {
    const qint64 entry = addEntry({{"item", "Flat white"}, {"amount", 4.5}, {"type", "Expense"},
                                   {"category_id", categoryIds.value("Food")}});
    // Entry and card are both stored before the chat opens, so its first load already finds the
    // link between them.
    const qint64 cardRow = addCard(entry);
    ASSERT_NE(openChat(), nullptr);
    QQuickItem* card = cardOf(cardRow, "chatCategoryCard");
    ASSERT_NE(card, nullptr);

    qml.click(card);
    ASSERT_TRUE(waitUntil([&] { return topRoute() == "EditTransaction"; }, 5000));
    EXPECT_EQ(topParam("transaction")["id"].toInteger(), entry);
    EXPECT_EQ(topParam("transaction")["item"].toString(), "Flat white");
    // The edit form is handed the chat row as well as the entry, and the two must belong together:
    // the row's transaction_id is the entry's id.
    const QJsonObject chatRow = topParam("chatHistory").toObject();
    EXPECT_EQ(chatRow["id"].toInteger(), cardRow);
    EXPECT_EQ(chatRow["transaction_id"].toInteger(), entry);
    const QList<qint64> walletIds = topWalletIds();
    EXPECT_EQ(walletIds.size(), chat->walletRowMaps().size()) << "the user's wallets";
    EXPECT_TRUE(walletIds.contains(walletId));
    // Holds what the tap read for the entry. It has no value before a tap, one row for an entry
    // that exists, and an empty list for one that is gone, as the end of this test shows.
    ASSERT_TRUE(chat->cardTaps()->tappedTransactionRows.has_value());
    EXPECT_EQ(chat->cardTaps()->tappedTransactionRows->size(), 1);

    // Changed on the edit form: back on the chat the card shows the stored entry.
    runTask(InputTable().update({{"amount", 6.25}}, [&](PostgrestQuery q) { return q.eq("id", entry); }));
    goBack();
    ASSERT_TRUE(waitUntil(
        [&] {
            // Looked up anew at each attempt, because the reload may replace the item that was
            // found the time before.
            QQuickItem* shown = cardOf(cardRow, "chatCategoryCard");
            return shown && QmlTestHelper::visibleTexts(shown).join(' ').contains("6.25");
        },
        5000))
        << (cardOf(cardRow, "chatCategoryCard") ? QmlTestHelper::visibleTexts(cardOf(cardRow, "chatCategoryCard")).join('|').toStdString() : "no card");

    // In selection mode the card selects its row and opens nothing.
    longPress(cardOf(cardRow, "chatCategoryCard"));
    ASSERT_TRUE(chat->selection()->isSelectionMode());
    // The long press selected this row, so the click takes it off again, and with nothing left
    // selected the mode ends.
    qml.click(cardOf(cardRow, "chatCategoryCard"));
    qml.settle(300);
    EXPECT_FALSE(chat->selection()->isSelectionMode()) << "the only selected row was tapped off";
    EXPECT_EQ(topRoute(), "AddTransactionChatMode");

    // Deleted elsewhere: the card says so instead of opening an empty form.
    runTask(InputTable().delete_([&](PostgrestQuery q) { return q.eq("id", entry); }));
    qml.click(cardOf(cardRow, "chatCategoryCard"));
    ASSERT_TRUE(waitUntil([] { return !AppPresenter::instance().toastMessage().isEmpty(); }, 5000));
    EXPECT_EQ(AppPresenter::instance().toastMessage(), ChatPageStrings::transactionGone());
    // Leaves time for a page that might open late, so that the route check below means something.
    qml.settle(300);
    EXPECT_EQ(topRoute(), "AddTransactionChatMode");
    EXPECT_TRUE(chat->cardTaps()->tappedTransactionRows->isEmpty());
}

TEST_F(ChatPageTapsTest, ATransferLikeCardOpensThePageOfWhatTheMoneyMovedFor) {
    const qint64 visa = walletNamed("Visa");
    const qint64 oneOffGoal = backendRow("savings?title=eq.Emergency%20fund").value("id").toInteger();
    const qint64 debt = backendRow("debt?title=eq.Credit%20card%20debt").value("id").toInteger();
    // Limited to this user's membership, because backendRow expects a single row and a challenge
    // can have several members.
    const QJsonObject membership = backendRow("challenge_members?select=challenge_id,savings_id&user_id=eq." + userId);
    const QString challenge = membership.value("challenge_id").toString();
    const qint64 lentToSam = backendRow("loan?title=eq.Lent%20to%20Sam").value("id").toInteger();

    // Each entry's leg in the current wallet, as the move-money sheet writes it.
    struct Case {
        // Names the case in a failure message through SCOPED_TRACE.
        const char* name;
        QJsonObject leg;
        QString title;      // the card's title line
        QString route;      // empty: the chat stays
        QString param;      // the page's parameter ...
        QString key;        // ... its column naming the target ...
        // A JSON value, since the target may be a number, as for a goal or debt, or a text, as for
        // a challenge.
        QJsonValue target;  // ... and the target's value
    };
    // Two cases leave out the id of their target on purpose. The savings leg without
    // linking_savings_id is titled "Others" and opens nothing, while the loan leg without loan_id
    // still opens the list of loans. In the others the title comes from the target, except for the
    // loans, whose title follows the type.
    const Case cases[] = {
        {"between wallets",
         {{"type", "Transfer"}, {"item", "To the card"}, {"source_wallet_id", walletId}, {"destination_wallet_id", visa}},
         "Visa", "EditTransfer", "currentTransfer", "destination_wallet_id", visa},
        {"into a one-off goal",
         {{"type", "Savings"}, {"source_wallet_id", walletId}, {"linking_savings_id", oneOffGoal}},
         "Emergency fund", "SavingsDetailOneOff", "savings", "id", oneOffGoal},
        {"a goal not among the user's",
         {{"type", "Savings"}, {"source_wallet_id", walletId}},
         "Others", QString(), {}, {}, {}},
        {"towards a debt",
         {{"type", "Debt"}, {"source_wallet_id", walletId}, {"linking_debt_id", debt}},
         "Credit card debt", "DebtDetail", "debt", "id", debt},
        {"into a challenge",
         {{"type", "Challenge"}, {"source_wallet_id", walletId}, {"challenge_id", challenge},
          {"linking_savings_id", membership.value("savings_id")}},
         "Save 500 in 3 months", "ChallengeDetail", "challenge", "challenge_id", challenge},
        {"a repaid loan",
         {{"type", "Lend"}, {"destination_wallet_id", walletId}, {"loan_id", lentToSam}},
         "Lent", "LoanDetail", "loan", "id", lentToSam},
        {"a loan not among the user's",
         {{"type", "Borrow"}, {"source_wallet_id", walletId}},
         "Borrowed", "LoanList", QString(), {}, {}},
    };
    QList<qint64> cardRows;
    // The ids are gathered in the order of the cases, so cardRows[i] belongs to cases[i] in the
    // loop below.
    for (const Case& c : cases) cardRows << addCard(addEntry(c.leg));
    ASSERT_NE(openChat(), nullptr);
    // The legs carry ids, not names, so titles such as "Emergency fund" can be drawn only when the
    // lists of goals have come in.
    ASSERT_TRUE(waitUntil([&] { return chat->goalListsLoaded(); }, 10000));
    screenshot(QStringLiteral("transfer_cards_en"));

    for (qsizetype i = 0; i < cardRows.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        QQuickItem* card = cardOf(cardRows[i], "chatTransferCard");
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->findChild<QQuickItem*>("transferCardTitle")->property("text").toString(), c.title);
        qml.click(card);
        if (c.route.isEmpty()) {
            // There is no event to wait for when nothing should happen, so a fixed pause gives a
            // wrong page the time to appear.
            qml.settle(500);
            EXPECT_EQ(topRoute(), "AddTransactionChatMode") << "nothing opens";
            continue;
        }
        ASSERT_TRUE(waitUntil([&] { return topRoute() == c.route; }, 5000)) << topRoute().toStdString();
        // An empty param means that the page must get no parameters at all, as with the list of
        // loans.
        if (c.param.isEmpty()) {
            EXPECT_TRUE(topParamNames().isEmpty()) << topParamNames().join(',').toStdString();
        } else {
            // Compares one column of the object handed over: for the transfer this is
            // destination_wallet_id, which must be Visa's id.
            EXPECT_EQ(topParam(c.param)[c.key], c.target);
        }
        if (c.route == u"EditTransfer")
            EXPECT_EQ(topWalletIds().size(), chat->walletRowMaps().size());
        // The chat must be on top again before the next card can be clicked.
        goBack();
    }
}

TEST_F(ChatPageTapsTest, WithSeveralWalletsTheChipSwitchesTheChatToTheChosenWallet) {
    const qint64 card = walletNamed("Card");
    // Stored in the other wallet, so the text can appear only after the chat has really changed
    // its conversation, not just the name on the chip.
    insertRow("chat_history", {{"wallet_id", card}, {"user_id", userId}, {"role", "user"}, {"message", "card only 12"}});
    ASSERT_NE(openChat(), nullptr);
    ASSERT_TRUE(waitUntil([&] { return chat->hasMultipleWallets(); }, 5000));
    EXPECT_NE(shownItem("walletChipCaret"), nullptr);
    EXPECT_EQ(shownItem("walletChipName")->property("text").toString(), "Main wallet");

    // Opens the sheet by a click and tells whether its title appeared. It returns a bool so that
    // the ASSERT stays in the test and can end it.
    const auto openSheet = [&] {
        qml.click(shownItem("walletChip"));
        return waitUntil([&] { return qml.findShown("walletSelectionTitle") != nullptr; }, 3000);
    };
    // Closed without a choice: the chat keeps its wallet.
    ASSERT_TRUE(openSheet());
    qml.settle(300);
    qml.pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return qml.findShown("walletSelectionTitle") == nullptr; }, 3000));
    EXPECT_EQ(FFAppState::instance().currentWalletId(), walletId);

    ASSERT_TRUE(openSheet());
    qml.settle(300);
    QQuickItem* cardRow = nullptr;
    // Walks the rows by number until one is not shown, and the null pointer ends the loop. The
    // wallet is found by its text, so the test does not depend on the order of the list.
    for (int i = 0; QQuickItem* name = qml.findShown(QStringLiteral("walletRowName_%1").arg(i)); ++i)
        if (name->property("text").toString() == u"Card") cardRow = qml.findShown(QStringLiteral("walletRow_%1").arg(i));
    ASSERT_NE(cardRow, nullptr);
    screenshot(QStringLiteral("wallet_sheet_en"));
    qml.click(cardRow);

    // The app state is checked first and the closed sheet afterwards, as the two need not happen
    // in the same moment.
    ASSERT_TRUE(waitUntil([&] { return FFAppState::instance().currentWalletId() == card; }, 5000));
    EXPECT_EQ(FFAppState::instance().currentWalletName(), "Card");
    ASSERT_TRUE(waitUntil([&] { return qml.findShown("walletSelectionTitle") == nullptr; }, 3000)) << "the sheet closes";
    EXPECT_EQ(shownItem("walletChipName")->property("text").toString(), "Card");
    ASSERT_TRUE(waitUntil(
        [&] {
            QStringList messages;
            // The list starts empty at each attempt, so bubbles of the previous wallet seen
            // earlier cannot linger in it.
            for (QQuickItem* bubble : shownItems("userBubble")) messages << QmlTestHelper::visibleTexts(bubble);
            return messages.contains("card only 12");
        },
        10000))
        << "the chat shows the chosen wallet's conversation";
}

TEST_F(ChatPageTapsTest, WithOneWalletTheChipOpensNothing) {
    // The demo user's other wallets are gone: one is left.
    runTask(WalletTable().update({{"to_be_deleted", true}}, [&](PostgrestQuery q) { return q.neq("id", walletId); }));
    ASSERT_NE(openChat(), nullptr);
    ASSERT_EQ(chat->walletRowMaps().size(), 1);
    EXPECT_FALSE(chat->hasMultipleWallets());
    EXPECT_EQ(shownItem("walletChipCaret"), nullptr);
    qml.click(shownItem("walletChip"));
    // A fixed pause again, so that a sheet opened by mistake would be visible to the next check.
    qml.settle(400);
    EXPECT_EQ(qml.findShown("walletSelectionTitle"), nullptr);
    EXPECT_EQ(FFAppState::instance().currentWalletId(), walletId);
    EXPECT_EQ(shownItem("walletChipName")->property("text").toString(), "Main wallet");
}

TEST_F(ChatPageTapsTest, TheMemoryLinkOpensTheRulesAndTheChatReadsThemBackWhenItCloses) {
    ASSERT_NE(openChat(), nullptr);
    // The rules as the page read them on opening, to be compared twice: unchanged while the sheet
    // is open, and longer by one after it has closed.
    const QStringList before = chat->categorisationRules();

    // Offline the link only says so.
    goOnline(false);
    qml.click(shownItem("memoryLink"));
    qml.settle(300);
    // The presenter is asked directly, so even a sheet that was created but not yet drawn would be
    // noticed.
    EXPECT_EQ(CategorisationRuleSheetPresenter::instance().current(), nullptr);
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "You're offline. Some features aren't available right now.");
    goOnline(true);

    qml.click(shownItem("memoryLink"));
    ASSERT_TRUE(waitUntil([] { return CategorisationRuleSheetPresenter::instance().current() != nullptr; }, 3000));
    CategorisationRuleSheetState* sheet = CategorisationRuleSheetPresenter::instance().current();
    // The sheet first reads the rules already stored; the new one is added only when that is over.
    ASSERT_TRUE(waitUntil([&] { return !sheet->loading(); }, 5000));
    EXPECT_NE(qml.findShown("memoryTitle"), nullptr);
    sheet->setAddText(QStringLiteral("flat white should be Food"));
    // Runs the add to its end, so the rule has been handled before the chat's unchanged list is
    // checked. Without that the check would pass for the wrong reason.
    runTask(sheet->runAdd());
    ASSERT_TRUE(sheet->addError().isEmpty()) << sheet->addError().toStdString();
    EXPECT_EQ(chat->categorisationRules(), before) << "read again only once the sheet closes";

    sheet->dismiss();
    ASSERT_TRUE(waitUntil([&] { return chat->categorisationRules().contains("flat white should be Food"); }, 5000));
    // Exactly one more than before: the rules are read again in place of the old list, not
    // appended to it.
    EXPECT_EQ(chat->categorisationRules().size(), before.size() + 1);
}

// A movement saved through the chat's move-money chip shows its card whole at once:
// the leg's wallets and amount, as a reopened chat draws it, never an uncategorised
// entry of nothing.
TEST_F(ChatPageTapsTest, AMovementSavedFromTheChatShowsItsCardWholeAtOnce) {
    const qint64 card = walletNamed("Card");
    ASSERT_NE(openChat(), nullptr);
    // The highest chat id before the movement. backendRow expects one row, so the chat history
    // must not be empty at this point.
    const qint64 lastBefore = backendRow("chat_history?select=id&order=id.desc&limit=1").value("id").toInteger();
    qml.click(shownItem("moveFundChip"));
    ASSERT_TRUE(waitUntil([] { return TransferSheetPresenter::instance().current() != nullptr; }, 10000));
    AddTransferModel* sheet = TransferSheetPresenter::instance().current();
    sheet->start();  // as the sheet's first frame would
    sheet->tapSourceWallet(walletId);
    sheet->tapDestinationWallet(card);
    sheet->amountTyped("20");
    FFAppState::instance().setAmountText("20");  // as the sheet's amount field stores it
    sheet->setItemText("To the card");
    // The wait for the save is explicit, since the checks that follow depend on the legs being
    // stored.
    ASSERT_TRUE(runTask(sheet->runSave(), 20000));
    ASSERT_TRUE(waitUntil([&] { return !chat->moveSheetOpen(); }, 20000));

    // The chat writes its card after the sheet has closed.
    QJsonArray cards;
    // The outcome of the wait is ignored on purpose, as the size check after it reports a missing
    // card. The filter on this wallet leaves out the card that the receiving leg gets in the other
    // wallet's chat.
    waitUntil([&] {
        cards = backendRows(QStringLiteral("chat_history?select=id&is_transaction=eq.true&wallet_id=eq.%1&id=gt.%2")
                                .arg(walletId)
                                .arg(lastBefore));
        return !cards.isEmpty();
    }, 10000);
    ASSERT_EQ(cards.size(), 1) << "one card in this wallet's chat";
    const qint64 cardRow = cards.first().toObject().value("id").toInteger();
    QQuickItem* shownCard = nullptr;
    // The assignment inside the condition keeps the item found by the last attempt for the checks
    // below.
    ASSERT_TRUE(waitUntil([&] { return (shownCard = cardOf(cardRow, "chatTransferCard")) != nullptr; }, 5000))
        << "drawn as a movement";
    // A row drawn before its entry has been read could pass for an ordinary entry, so the absence
    // of the other kind of card is checked as well.
    EXPECT_TRUE(shownItems("chatCategoryCard", shownItem(QStringLiteral("chatRow_%1").arg(cardRow))).isEmpty());
    // The card names the far side of the movement: seen from the paying wallet, that is "Card".
    EXPECT_EQ(shownCard->findChild<QQuickItem*>("transferCardTitle")->property("text").toString(), "Card");
    EXPECT_EQ(shownCard->findChild<QQuickItem*>("transferCardAmount")->property("text").toString(), "$20");
    screenshot(QStringLiteral("transfer_saved_en"));
    // The language is changed while the card is on screen, so the second picture shows the same
    // card redrawn and not a newly opened chat.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    screenshot(QStringLiteral("transfer_saved_es"));
}

// Both assistant routes open the chat page itself, ready to take a message.
TEST_F(ChatPageTapsTest, AskDovraAndDovraAgentOpenTheChatPage) {
    for (const char* route : {"AskDovra", "DovraAgent"}) {
        SCOPED_TRACE(route);
        // Puts the route on the router's stack only; the window is told separately, below, to load
        // the page that the route names.
        router->pushNamed(QString::fromLatin1(route));
        EXPECT_EQ(topRoute(), QString::fromLatin1(route));
        EXPECT_EQ(router->top()->componentUrl(), kChatPage);
        // The URL and the properties are taken from the route itself, so a route that pointed to
        // another page or lacked a property would show here.
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, router->top()->componentUrl()),
                                  Q_ARG(QVariant, router->top()->pageProperties()));
        QObject* pageItem = qml.window()->property("page").value<QObject*>();
        ASSERT_NE(pageItem, nullptr) << qml.errors().toStdString();
        // Replaces the fixture's chat with the state of this page, because the page was not opened
        // through openChat. A page of another type gives null.
        chat = qobject_cast<AddTransactionChatModeWidgetState*>(pageItem->property("pageState").value<QObject*>());
        ASSERT_NE(chat, nullptr);
        // Both conditions are needed: the first load must be over and the list no longer loading
        // before the fields are looked for.
        ASSERT_TRUE(waitUntil([&] { return chat->initialLoadDone() && !chat->chatListLoading(); }, 15000));
        qml.settle(200);
        EXPECT_NE(shownItem("messageField"), nullptr);
        EXPECT_NE(shownItem("moveFundChip"), nullptr);
        EXPECT_TRUE(QmlTestHelper::visibleTexts(qml.window()->contentItem()).filter("coming soon").isEmpty());
        // Takes the route off again, so the second one is opened from the same stack as the first.
        router->pop();
    }
}
