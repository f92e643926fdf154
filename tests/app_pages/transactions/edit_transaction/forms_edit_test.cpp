/*
 * Runs the transaction edit form against real stored rows: a test inserts a row, opens the page on
 * that row as the view returns it, taps and types in the QML items, then reads the table again to
 * see what was written. The row id links these steps. Opening the form also starts a spy on its
 * closed signal, so the closed check means something only after that. Failures come from faults
 * injected on one REST path just before the press that should meet them, and the form is then
 * checked to be still open or already closed.
 */
#include "forms_fixture.h"

#include "backend/supabase/database/tables/categorisation_rule.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"
#include "screenshot_path.h"

namespace {

const QString kEditPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/edit_transaction/EditTransactionWidget.qml");

class EditFormTest : public FormsTest {
protected:
    // Stores a transaction of the demo wallet and gives its id.
    qint64 storeRow(QJsonObject values) {
        // The user and wallet are overwritten whatever the caller passed, so a row lands in the
        // demo wallet that the form is opened with.
        values.insert("user_id", userId);
        values.insert("wallet_id", walletId);
        // The text given to toString is the fallback for a missing type, so a test names a type
        // only when it wants something other than an expense.
        values.insert("type", values.value("type").toString("Expense"));
        // Tested with contains() and not by value, so a caller can pass an explicit null category
        // and have it kept.
        if (!values.contains("category_id")) values.insert("category_id", categoryIds.value("Food"));
        return runTask(InputTable().insert(values)).id();
    }
    // Reads from the view and not from the table, because the form is handed view rows. An unknown
    // id gives an empty map.
    QVariantMap viewRow(qint64 id) {
        const QList<InputViewRow> rows = runTask(
            InputViewTable().queryRows([id](PostgrestQuery q) { return q.eq(QStringLiteral("id"), id); }));
        return rows.isEmpty() ? QVariantMap() : rows.first().data().toVariantMap();
    }
    // The view has rows per wallet member, so filtering on the member gives the wallets this user
    // belongs to.
    QVariantList wallets() {
        QVariantList list;
        for (const WalletWithMembersRow& wallet : runTask(WalletWithMembersTable().queryRows(
                 [this](PostgrestQuery q) { return q.eq(QStringLiteral("member_user_id"), userId); })))
            list.append(wallet.data().toVariantMap());
        return list;
    }
    // Opens the edit form on the stored row, as a list row does.
    void openOn(qint64 id) {
        // The page is opened first because the spy has to watch the form state of the new page. A
        // new spy counts from zero, so a form closed earlier in the same test cannot make closed()
        // true for the next one.
        openPage(kEditPage, {{"transaction", viewRow(id)}, {"availableWallet", wallets()}});
        closedSpy = std::make_unique<QSignalSpy>(formState, SIGNAL(closed()));
    }
    // A row that is gone gives an empty object, which is how the delete test tells a deleted row
    // from one still there.
    QJsonObject stored(qint64 id) {
        for (const InputRow& row : inputRows())
            if (row.id() == id) return row.data();
        return {};
    }
    // False until a spy exists, so asking before a form is opened does no harm.
    bool closed() const { return closedSpy && closedSpy->count() > 0; }
    // The item must be on the page, since the result of item() is used without a null check.
    QString shownText(const QString& name) { return item(name)->property("text").toString(); }

    std::unique_ptr<QSignalSpy> closedSpy;
};

}  // namespace

// Follows one form through a failed save and a successful one. The note and date are never
// touched, so they show whether the save carries unedited values over.
TEST_F(EditFormTest, ChangesTheStoredRowAndKeepsItsDate) {
    const qint64 id = storeRow({{"item", "Coffee"}, {"amount", 4.5}, {"date", "2025-05-03T08:15:00"}, {"note", "cafe"}});
    openOn(id);
    EXPECT_EQ(item(QStringLiteral("itemFieldInput"))->property("text").toString(), QStringLiteral("Coffee"));
    EXPECT_EQ(shownText(QStringLiteral("commaTextField")), QStringLiteral("4.5"));
    EXPECT_EQ(shownText(QStringLiteral("categoryTitle")), QStringLiteral("Food"));
    EXPECT_EQ(shownText(QStringLiteral("dateText")), QStringLiteral("May 3, 2025"));
    EXPECT_NE(item(QStringLiteral("walletChip_%1").arg(walletId)), nullptr);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("transaction-edit-form.png"))));

    // The edits are made once, before the failing save. The second press sends the same ones,
    // which shows that a failure does not lose what was typed.
    typeInto(QStringLiteral("itemFieldInput"), QStringLiteral("Latte"));
    typeInto(QStringLiteral("commaTextField"), QStringLiteral("5.25"));
    tap(QStringLiteral("categoryTile"));
    tap(QStringLiteral("categoryChoice_1"));  // Transport, the wallet's second expense category
    EXPECT_EQ(shownText(QStringLiteral("categoryTitle")), QStringLiteral("Transport"));

    // The fault is not cleared before the second press, so the test counts on the first failing
    // request using it up.
    injectFault(QStringLiteral("/rest/v1/input"), 503);
    pressSave();
    // Read straight after the press: the test relies on pressSave returning only when the save has
    // ended.
    EXPECT_FALSE(closed()) << "a failed write keeps the form open";
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith(QStringLiteral("Failed to save: ")));
    // The table still holds the old item, so the failed request wrote nothing.
    EXPECT_EQ(stored(id)["item"], "Coffee");

    // The corrected category teaches the assistant (learning allowed for good).
    CategorisationRuleService::recordConsent(true);
    pressSave();
    ASSERT_TRUE(closed());
    QStringList rules;
    // The query is passed back unchanged, without a filter, so a second or unexpected rule would
    // also show up in the list.
    for (const CategorisationRuleRow& r : runTask(CategorisationRuleTable().queryRows([](PostgrestQuery q) { return q; })))
        rules << r.rules().value_or(QString());
    // The rule is worded with the new item and the new category, Latte and Transport, not with the
    // stored Coffee and Food. One rule also means that the failed save before it taught nothing.
    EXPECT_EQ(rules, QStringList{"Latte should be Transport"});
    const QJsonObject row = stored(id);
    EXPECT_EQ(row["item"], "Latte");
    EXPECT_DOUBLE_EQ(row["amount"].toDouble(), 5.25);
    EXPECT_EQ(row["category_id"].toInteger(), categoryIds.value("Transport"));
    EXPECT_EQ(row["note"], "cafe");
    // Only the part up to the minutes is compared, so the seconds and any zone suffix may be
    // written differently from the inserted text.
    EXPECT_TRUE(row["date"].toString().startsWith(QStringLiteral("2025-05-03T08:15"))) << row["date"].toString().toStdString();
    EXPECT_TRUE(row["original_currency"].isNull());
}

// The entry is saved before its rule is learned: a rule that cannot be stored leaves
// the saved correction standing and says nothing of a failed save.
TEST_F(EditFormTest, ARuleThatFailsToLearnLeavesTheSavedCorrection) {
    // Only the category is changed in this test, because that is the edit that leads to a rule.
    const qint64 id = storeRow({{"item", "Bus"}, {"amount", 3.0}, {"date", "2025-05-03T08:15:00"}});
    openOn(id);
    tap(QStringLiteral("categoryTile"));
    tap(QStringLiteral("categoryChoice_1"));  // Transport
    CategorisationRuleService::recordConsent(true);
    // The fault sits on the rule table alone, so the write to the input table goes through and
    // only the learning after it fails.
    injectFault(QStringLiteral("/rest/v1/categorisation_rule"), 500);
    pressSave();
    EXPECT_TRUE(closed());
    // Checks just the start of the toast, so some other message may be shown, but not one that
    // reports the save as failed.
    EXPECT_FALSE(AppPresenter::instance().toastMessage().startsWith(QStringLiteral("Failed to save")))
        << AppPresenter::instance().toastMessage().toStdString();
    EXPECT_EQ(stored(id)["category_id"].toInteger(), categoryIds.value("Transport"));
    // Proves that the fault was really met. With a stored rule the test would pass without having
    // tried the failure.
    EXPECT_TRUE(runTask(CategorisationRuleTable().queryRows([](PostgrestQuery q) { return q; })).isEmpty());
}

// A row in a foreign currency holds the amount charged, the original amount and the rate. The
// charged amount may differ slightly from original times rate, so the form must not recompute it
// unless the amount or the currency was edited.
TEST_F(EditFormTest, AStoredRateIsKeptUntilTheEntryChanges) {
    struct Case {
        const char* what;
        QString retyped;   // empty: the amount as stored
        QString currency;  // picked in the currency sheet; empty: none
        double amount;
        // JSON values and not plain numbers and texts, so that a case can expect null.
        QJsonValue originalAmount;
        QJsonValue originalCurrency;
    };
    // With the stored rate 1.13 the cases give: no edit keeps 11.32 although 10 x 1.13 is 11.3;
    // retyping 20 gives 20 x 1.13 = 22.6; picking USD turns the 10 EUR into 11.3 USD, drops the
    // odd cent and clears both original columns.
    const Case cases[] = {
        {"unchanged keeps the stored amount exactly", {}, {}, 11.32, 10.0, "EUR"},
        {"a new amount is converted at the stored rate", "20", {}, 22.6, 20.0, "EUR"},
        {"back to the wallet currency clears the original", {}, "USD", 11.3, QJsonValue::Null, QJsonValue::Null},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stored at 11.32, one cent off 10 x 1.13, as a bank may have charged it.
        const qint64 id = storeRow({{"item", "Museum"}, {"amount", 11.32}, {"original_amount", 10.0},
                                    {"original_currency", "EUR"}, {"exchange_rate", 1.13}, {"date", "2025-05-03T10:00:00"}});
        // Each case opens the form on a row of its own, so a save in one case cannot change what
        // the next one starts from.
        openOn(id);
        EXPECT_EQ(shownText(QStringLiteral("currencyChipCode")), QStringLiteral("EUR"));
        // The field shows the 10 EUR that were entered, not the 11.32 USD charged to the wallet.
        EXPECT_EQ(shownText(QStringLiteral("commaTextField")), QStringLiteral("10"));
        EXPECT_TRUE(shownText(QStringLiteral("conversionDescription")).startsWith(QStringLiteral("Rate used: 1 EUR = 1.13 USD")))
            << shownText(QStringLiteral("conversionDescription")).toStdString();
        if (!c.retyped.isEmpty()) typeInto(QStringLiteral("commaTextField"), c.retyped);
        if (!c.currency.isEmpty()) {
            tap(QStringLiteral("currencyChip"));
            tap(QStringLiteral("currencyRow_") + c.currency);
            // In the wallet's own currency there is nothing to convert, so the line with the rate
            // is hidden.
            EXPECT_FALSE(item(QStringLiteral("conversionLine"))->isVisible());
        }
        pressSave();
        ASSERT_TRUE(closed());
        const QJsonObject row = stored(id);
        EXPECT_DOUBLE_EQ(row["amount"].toDouble(), c.amount);
        EXPECT_EQ(row["original_amount"], c.originalAmount);
        EXPECT_EQ(row["original_currency"], c.originalCurrency);
    }
}

// Goes through cancel, a failed delete and a successful one on the same open form. The second row
// is there to catch a delete with too wide a filter.
TEST_F(EditFormTest, DeleteRemovesOnlyThatRowAfterConfirmation) {
    const qint64 id = storeRow({{"item", "Taxi"}, {"amount", 8.0}, {"date", "2025-05-03T10:00:00"}});
    const qint64 other = storeRow({{"item", "Bus"}, {"amount", 2.0}, {"date", "2025-05-03T11:00:00"}});
    openOn(id);

    tap(QStringLiteral("deleteButton"));
    ASSERT_NE(item(QStringLiteral("confirmDeleteTransaction")), nullptr);
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("transaction-delete-confirmation.png"))));
    tap(QStringLiteral("confirmDeleteCancel"));
    EXPECT_FALSE(closed());
    EXPECT_FALSE(stored(id).isEmpty()) << "cancel deletes nothing";

    tap(QStringLiteral("deleteButton"));
    // Set only once the confirmation is open, right before the tap that sends the delete.
    injectFault(QStringLiteral("/rest/v1/input"), 500);
    tap(QStringLiteral("confirmDeleteConfirm"));
    // The result of the wait is not checked here, because the toast comparison that follows fails
    // anyway if no message came.
    waitUntil([] { return !AppPresenter::instance().toastMessage().isEmpty(); }, 5000);
    EXPECT_TRUE(AppPresenter::instance().toastMessage().startsWith(QStringLiteral("Failed to delete: ")));
    EXPECT_FALSE(closed());
    EXPECT_FALSE(stored(id).isEmpty());

    // Tapped without pressing the delete button again, so the confirmation must still be open
    // after the failure.
    tap(QStringLiteral("confirmDeleteConfirm"));
    ASSERT_TRUE(waitUntil([&] { return closed(); }, 5000)) << "the confirmed delete closes the form";
    EXPECT_TRUE(stored(id).isEmpty());
    EXPECT_FALSE(stored(other).isEmpty()) << "only that row is deleted";
}

// Two messages without a wallet are stored and only the first is handed to the form. After the
// save the first must carry the wallet and the second must still have none.
TEST_F(EditFormTest, SavingFromTheChatPointsItsMessageAtTheChosenWallet) {
    const qint64 id = storeRow({{"item", "Lunch"}, {"amount", 12}, {"date", "2025-05-04T12:00:00"}});
    QJsonObject message;
    message.insert("message", "lunch 12");
    message.insert("user_id", userId);
    message.insert("role", "user");
    const qint64 chatId = runTask(ChatHistoryTable().insert(message)).id();
    QJsonObject other = message;
    other.insert("message", "another");
    const qint64 otherId = runTask(ChatHistoryTable().insert(other)).id();
    // Gives null when the column is null and also when no row has the id. The ids used here come
    // straight from the inserts, so null is read as a message without a wallet.
    const auto walletOf = [](qint64 rowId) {
        const QList<ChatHistoryRow> rows =
            runTask(ChatHistoryTable().queryRows([rowId](PostgrestQuery q) { return q.eq(QStringLiteral("id"), rowId); }));
        return rows.isEmpty() ? QJsonValue() : rows.first().data().value("wallet_id");
    };
    // Fixes the starting point: without it, a wallet already set on insert would look like the
    // work of the save.
    ASSERT_TRUE(walletOf(chatId).isNull());

    // Opened directly and not through openOn, which passes no chat message, so the spy has to be
    // set up by hand afterwards.
    openPage(kEditPage, {{"transaction", viewRow(id)}, {"availableWallet", wallets()},
                         {"chatHistory", QVariantMap{{"id", chatId}}}});
    closedSpy = std::make_unique<QSignalSpy>(formState, SIGNAL(closed()));
    pressSave();
    ASSERT_TRUE(closed());
    EXPECT_EQ(walletOf(chatId).toInteger(), walletId);
    EXPECT_TRUE(walletOf(otherId).isNull()) << "only the given message changes";
}
