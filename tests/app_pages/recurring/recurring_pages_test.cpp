/*
 * Tests the recurring list, add and edit pages by loading their QML into one window and reading
 * the saved rows back from the backend; the amount field's state and the rule for the amount
 * columns are also tested without a page. SetUp() publishes fixed rates, so converted amounts are
 * known in advance: 10 EUR is 11 USD. Definitions come either from the add form or from define(),
 * and viewRow() turns a stored one into the property the edit page opens with. Each open()
 * replaces the page and the inherited formState, while the typed amount also lives in the global
 * FFAppState.
 */
#include "forms_fixture.h"

#include "app_pages/recurring/add_recurring_transaction/add_recurring_transaction_widget_state.h"
#include "app_pages/recurring/edit_recurring_transaction/edit_recurring_transaction_widget_state.h"
#include "app_pages/recurring/recurring_transaction/recurring_transaction_widget_state.h"
#include "component/recurring/recurring_amount_field/recurring_amount_field_state.h"
#include "component/recurring/recurring_amount_field/recurring_amount_fields.h"
#include "kivo/internationalization/localizations_scope.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/recurring_repository.h"
#include "repositories/repository_registry.h"
#include "screenshot_path.h"

namespace {

const QString kListPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/recurring/recurring_transaction/RecurringTransactionWidget.qml");
const QString kAddPage =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/recurring/add_recurring_transaction/AddRecurringTransactionWidget.qml");
const QString kEditPage =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/recurring/edit_recurring_transaction/EditRecurringTransactionWidget.qml");

// The recurring pages against dovra-backend with the demo user: its USD wallet, and
// euros at 1.1 dollars.
class RecurringPagesTest : public FormsTest {
protected:
    void SetUp() override {
        FormsTest::SetUp();
        BackendHttp http(backend);
        // Rates are units per dollar: EUR is 1 / 1.1, about 0.909, so 10 EUR is 10 × 1.1 = 11 USD,
        // and at 150 yen to the dollar that is 1650 JPY. GBP is not in the list, which the checks
        // for a missing rate depend on.
        const HttpResult rates = http.admin("POST", "/admin/v1/exchange-rates",
                                            {{"rate_date", "2026-12-27"}, {"rates", QJsonObject{{"USD", 1.0}, {"EUR", 1 / 1.1}, {"JPY", 150.0}}}},
                                            kAdminToken);
        ASSERT_EQ(rates.status, 204) << rates.body.constData();
        // Lets go of the rate service in use. The refresh has to come after the POST, or it would
        // not fetch the rates just published.
        ExchangeRateService::install(nullptr);
        runTask(ExchangeRateService::instance().refresh());
        // A sort order left in the preferences by an earlier test would change the order the list
        // test expects at first.
        PreferencesStore::instance().remove(kRecurringSortKey);
    }
    void TearDown() override {
        // The Spanish test changes the app-wide language, on which texts and the screenshot folder
        // depend.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        FormsTest::TearDown();
    }

    RecurringRepository& repository() { return RepositoryRegistry::instance().recurring(); }
    // Sorted by ascending id, so last() is the newest definition; define() relies on this to find
    // the row it has just inserted.
    QList<RecurringTransactionsRow> stored() {
        return runTask(RecurringTransactionsTable().queryRows([](PostgrestQuery q) { return q.order("id", true); }));
    }
    // Looks the definition up in the current wallet's view rows, the form the edit page takes it
    // in. An id that is not in this wallet gives an empty map.
    QVariantMap viewRow(qint64 id) {
        for (const RecurringTransactionsViewRow& row : runTask(repository().queryViewForWallet(walletId)))
            if (row.id() == id) return row.data().toVariantMap();
        return {};
    }
    // A definition straight into the table, as another device would have saved it.
    qint64 define(const QJsonObject& changes) {
        // Defaults to a weekly expense of 12 in the wallet's own currency, without original amount
        // or currency; a test names only what it needs to differ.
        QJsonObject row{{"user_id", userId}, {"wallet_id", walletId}, {"category_id", categoryIds.value("Food")},
                        {"item", "Lunch"}, {"type", "Expense"}, {"amount", 12}, {"interval_value", 1},
                        {"interval_unit", "Week"}, {"next_occurrence", "2027-03-01T09:00:00"},
                        {"next_date", "2027-03-01T09:00:00"}, {"timezone", "UTC"}};
        // insert() replaces the value of a key that is already there, so the changes win over the
        // defaults. A QJsonValue() is sent as null, which is how a definition without a date is
        // made.
        for (auto it = changes.begin(); it != changes.end(); ++it) row.insert(it.key(), it.value());
        runTask(repository().insert(row));
        return stored().last().id();
    }

    // Loads the page into the window and gives its state object, or null when the page did not
    // load or its state is of another type. Tests stop using the pointer from one open() once they
    // have made the next.
    template <typename State>
    State* open(const QString& url, const QVariantMap& properties) {
        QMetaObject::invokeMethod(qml.window(), "openPage", Q_ARG(QVariant, url), Q_ARG(QVariant, properties));
        QObject* page = qml.window()->property("page").value<QObject*>();
        // On failure this prints the QML errors, which tell why the page did not load.
        EXPECT_NE(page, nullptr) << qml.errors().toStdString();
        formState = page ? page->property("pageState").value<QObject*>() : nullptr;
        qml.settle(400);
        return qobject_cast<State*>(formState);
    }
    // Depth-first search that starts with the given item itself and gives the first match, or
    // null. It is needed because the cards repeat the same object names, so a text has to be
    // looked up from its own card.
    static QQuickItem* within(QQuickItem* at, const QString& objectName) {
        if (!at) return nullptr;
        if (at->objectName() == objectName) return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = within(child, objectName)) return found;
        return nullptr;
    }
    RecurringAmountFieldState* amountField() {
        QQuickItem* field = item("amountField");
        return field ? field->property("fieldState").value<RecurringAmountFieldState*>() : nullptr;
    }
    void typeAmount(const QString& text) {
        QQuickItem* input = item("commaTextField");
        ASSERT_NE(input, nullptr);
        // The keys go to the focused item, and the old text is emptied first, so typing 20 over 10
        // gives 20 and not a mix of both.
        input->forceActiveFocus();
        input->setProperty("text", QString());
        qml.typeText(text);
        qml.settle(150);
    }
    void shot(const QString& name) {
        qml.settle(400);
        // The language code is part of the path, so the English and Spanish pictures of the same
        // name do not overwrite each other.
        const QString path = testScreenshotPath(QStringLiteral("recurring/") + LocalizationsScope::instance().languageCode() +
                                                u'/' + name + QStringLiteral(".png"));
        ASSERT_TRUE(qml.saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }
};

}  // namespace

TEST_F(RecurringPagesTest, AddsAMonthlyDefinitionTypedInEurosAndRefusesAnIntervalOfZero) {
    auto* add = open<AddRecurringTransactionWidgetState>(kAddPage, {{"timeZone", "Europe/Berlin"}});
    ASSERT_TRUE(add);
    // The page picks a category by itself once the categories have loaded; saving earlier would
    // meet a form without one.
    ASSERT_TRUE(waitUntil([&] { return add->categoryId() > 0; }, 5000)) << "the first expense category";
    EXPECT_EQ(add->intervalUnit(), "Month");
    EXPECT_EQ(add->intervalText(), "1");
    const QDateTime tomorrow = add->nextDate().value_or(QDateTime());
    // The next date starts one day ahead; the 60 seconds allow for the time since the page was
    // opened.
    EXPECT_NEAR(QDateTime::currentDateTime().secsTo(tomorrow), 24 * 3600, 60);

    typeInto("itemFieldInput", "Streaming");
    // Given in lower case on purpose of the check below: the form has to end up with "EUR".
    amountField()->currencyPicked("eur");
    qml.settle(100);
    EXPECT_EQ(add->entryCurrency(), "EUR");
    typeAmount("10");
    EXPECT_EQ(amountField()->noteText(), "≈ $11 (follows the market rate of the day)");
    // Item, amount and category are filled in by now, so the interval alone keeps the table empty.
    typeInto("intervalFieldInput", "0");
    pressSave();
    EXPECT_FALSE(add->intervalError().isEmpty());
    EXPECT_TRUE(stored().isEmpty()) << "an interval of 0 is refused";
    shot("add");

    typeInto("intervalFieldInput", "1");
    pressSave();
    ASSERT_EQ(stored().size(), 1);
    const QJsonObject row = stored().first().data();
    // amount is in the wallet's dollars, 10 × 1.1 = 11; what was typed is kept beside it as 10 and
    // EUR.
    EXPECT_DOUBLE_EQ(row["amount"].toDouble(), 11);
    EXPECT_DOUBLE_EQ(row["original_amount"].toDouble(), 10);
    EXPECT_EQ(row["original_currency"].toString(), "EUR");
    EXPECT_EQ(row["item"].toString(), "Streaming");
    EXPECT_EQ(row["interval_value"].toInteger(), 1);
    EXPECT_EQ(row["interval_unit"].toString(), "Month");
    EXPECT_EQ(row["timezone"].toString(), "Europe/Berlin");
    EXPECT_EQ(row["user_id"].toString(), userId);
    EXPECT_EQ(row["wallet_id"].toInteger(), walletId);
    EXPECT_EQ(row["type"].toString(), "Expense");
    // A note or subcategory left out is stored as null, not as an empty text or 0.
    EXPECT_TRUE(row["note"].isNull());
    EXPECT_TRUE(row["subcategory_id"].isNull());
    EXPECT_EQ(row["message_in"].toString(), "Recurring transaction entry");
    EXPECT_EQ(row["message_out"].toString(), "I have entered your scheduled recurring transactions as below.");
    // Sixteen characters reach exactly to the minute, so seconds and anything after them do not
    // matter.
    EXPECT_EQ(row["next_date"].toString().left(16), tomorrow.toString("yyyy-MM-ddTHH:mm"));
    EXPECT_EQ(row["next_occurrence"].toString(), row["next_date"].toString());
    // The typed amount is global, so saving has to set it back, or the next form would start with
    // it.
    EXPECT_EQ(FFAppState::instance().amountText(), "0");
}

TEST_F(RecurringPagesTest, FormChecksRefuseWhatCannotBeSaved) {
    auto* add = open<AddRecurringTransactionWidgetState>(kAddPage, {{"timeZone", "Not/AZone"}});
    ASSERT_TRUE(add);
    ASSERT_TRUE(waitUntil([&] { return add->categoryId() > 0; }, 5000));
    EXPECT_EQ(add->storedTimeZone(), "UTC") << "a name outside the time-zone database";

    // One press on the untouched form reports both fields, so the checks do not stop at the first
    // error.
    pressSave();
    EXPECT_FALSE(add->itemError().isEmpty());
    EXPECT_FALSE(add->amountError().isEmpty());
    typeInto("itemFieldInput", "Rent");
    typeAmount("500");
    // In turn: no number, not a whole number, below 1, and blank.
    for (const char* bad : {"abc", "1.5", "-2", " "}) {
        typeInto("intervalFieldInput", bad);
        pressSave();
        EXPECT_FALSE(add->intervalError().isEmpty()) << bad;
    }
    // Makes the interval valid again, so only the mismatch between type and category is left to
    // stop the save.
    typeInto("intervalFieldInput", "2");
    // An income type with an expense category chosen: the notice, nothing saved.
    tap("typeChipIncome");
    add->categoryChosen({{"id", categoryIds.value("Food")}, {"title", "Food"}, {"type", "Expense"}});
    pressSave();
    EXPECT_EQ(takeNotice(), "Category not matched with transaction type!");
    // A type without categories leaves a category of id 0, which is refused too.
    add->categoryChosen({{"id", 0}, {"title", ""}, {"type", "Income"}});
    pressSave();
    EXPECT_EQ(takeNotice(), "Category not matched with transaction type!");
    EXPECT_TRUE(stored().isEmpty());
}

// The definitions are made in the order Streaming (Jan 10), Undated, Soon (Jan 2), so the two sort
// orders give different lists: by date Soon, Streaming, Undated; by creation, latest first, Soon,
// Undated, Streaming.
TEST_F(RecurringPagesTest, ListsUpcomingFirstWithUndatedLastAndKeepsTheChosenOrder) {
    const qint64 euros = define({{"item", "Streaming"}, {"amount", 11}, {"original_amount", 10}, {"original_currency", "EUR"},
                                 {"next_occurrence", "2027-01-10T09:00:00"}, {"next_date", "2027-01-10T09:00:00"}});
    define({{"item", "Undated"}, {"next_occurrence", QJsonValue()}, {"next_date", QJsonValue()}});
    define({{"item", "Soon"}, {"next_occurrence", "2027-01-02T09:00:00"}, {"next_date", "2027-01-02T09:00:00"}});
    auto* list = open<RecurringTransactionWidgetState>(kListPage, {});
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 3; }, 5000));
    // Reads the cards anew on each call, so the same lambda serves before and after the change of
    // order.
    const auto items = [&] {
        QStringList names;
        for (const QVariant& card : list->cards()) names << card.toMap().value("item").toString();
        return names;
    };
    EXPECT_EQ(items(), (QStringList{"Soon", "Streaming", "Undated"}));
    EXPECT_TRUE(list->showSortButton());
    // Index 1 is Streaming while the list is sorted by date.
    const QVariantMap eurCard = list->cards()[1].toMap();
    EXPECT_EQ(eurCard.value("originalCurrency").toString(), "EUR");
    EXPECT_EQ(eurCard.value("intervalText").toString(), "1 week");
    EXPECT_EQ(eurCard.value("nextDateText").toString(), "Jan 10, 2027");
    QQuickItem* original = within(item("recurringCard_1"), "originalAmountText");
    ASSERT_NE(original, nullptr);
    EXPECT_TRUE(original->isVisible());
    EXPECT_EQ(original->property("text").toString(), "10 EUR");
    EXPECT_FALSE(within(item("recurringCard_0"), "originalAmountText")->isVisible()) << "typed in the wallet's currency";
    EXPECT_GT(within(item("recurringCard_0"), "recurringCategory")->width(), 20) << "the category title shows";
    shot("list");

    list->setSort(int(RecurringSort::newest));
    EXPECT_EQ(items(), (QStringList{"Soon", "Undated", "Streaming"})) << "latest created first";
    // The order is stored by name and not by its number in the enum.
    EXPECT_EQ(PreferencesStore::instance().getString(kRecurringSortKey), "newest");
    // The result is dropped: the edit page's state is of another type, so the cast gives null. The
    // call only makes the window replace the list, so the next one is built anew and has to read
    // its order from the preferences.
    open<RecurringTransactionWidgetState>(kEditPage, {{"recurringTransaction", viewRow(euros)}});  // leave the list
    auto* again = open<RecurringTransactionWidgetState>(kListPage, {});
    ASSERT_TRUE(waitUntil([&] { return again->cards().size() == 3; }, 5000));
    EXPECT_EQ(again->sortChoice(), int(RecurringSort::newest)) << "the stored order comes back";
    // The order in force is newest, so falling back to the default one on an unknown name would
    // show here.
    PreferencesStore::instance().setString(kRecurringSortKey, "Newest");
    again->_loadSort();
    EXPECT_EQ(again->sortChoice(), int(RecurringSort::newest)) << "an unknown name changes nothing";
}

TEST_F(RecurringPagesTest, AFailedLoadOffersARetryAndAnEmptyWalletSaysSo) {
    // The fault must hit the first load only: Retry asks the same path again and is expected to
    // succeed.
    injectFault("/rest/v1/recurring_transactions_view", 500);
    auto* list = open<RecurringTransactionWidgetState>(kListPage, {});
    ASSERT_TRUE(list);
    ASSERT_TRUE(waitUntil([&] { return list->loadFailed(); }, 5000));
    EXPECT_TRUE(item("recurringLoadFailed")->isVisible());
    // A status of 500 is an answer from the backend, so the page must tell it apart from having no
    // connection.
    EXPECT_FALSE(item("recurringOffline")->isVisible()) << "not the offline message";
    tap("retryButton");
    // Waits for both, because a retry still under way might already have cleared the failure.
    ASSERT_TRUE(waitUntil([&] { return !list->loading() && !list->loadFailed(); }, 5000));
    // The retried load succeeds without rows: there is nothing to sort, so that button goes, while
    // adding stays possible.
    EXPECT_TRUE(item("recurringEmpty")->isVisible());
    EXPECT_FALSE(item("sortButton")->isVisible());
    EXPECT_TRUE(item("addRecurringButton")->isVisible());
}

TEST_F(RecurringPagesTest, EditsAndDeletesADefinitionTypedInEuros) {
    const qint64 id = define({{"item", "Streaming"}, {"amount", 11}, {"original_amount", 10}, {"original_currency", "EUR"},
                              {"note", "family plan"}, {"interval_unit", "Month"}});
    auto* edit = open<EditRecurringTransactionWidgetState>(kEditPage, {{"recurringTransaction", viewRow(id)}});
    ASSERT_TRUE(edit);
    ASSERT_TRUE(waitUntil([&] { return edit->ready(); }, 5000));
    EXPECT_EQ(edit->entryCurrency(), "EUR");
    // The form starts from the 10 euros typed at the time, not from the stored 11 dollars.
    EXPECT_EQ(edit->initialAmountText(), "10");
    EXPECT_EQ(edit->noteText(), "family plan");
    EXPECT_EQ(edit->itemText(), "Streaming");
    EXPECT_EQ(edit->dateText(), "Mar 1, 2027");
    qml.settle(300);
    // The global amount has to be the original one as well: 11 read as euros would be saved as
    // 12.1 dollars.
    EXPECT_EQ(FFAppState::instance().amountText(), "10");
    EXPECT_EQ(amountField()->noteText(), "≈ $11 (follows the market rate of the day)");
    shot("edit");

    typeInto("itemFieldInput", "Streaming HD");
    typeAmount("20");
    pressSave();
    // A copy of the stored row, so it is read again after each save.
    QJsonObject row = stored().first().data();
    EXPECT_EQ(row["item"].toString(), "Streaming HD");
    // Converted from the new entry: 20 × 1.1 = 22.
    EXPECT_DOUBLE_EQ(row["amount"].toDouble(), 22);
    EXPECT_DOUBLE_EQ(row["original_amount"].toDouble(), 20);
    EXPECT_EQ(row["note"].toString(), "family plan") << "the stored note stays";
    EXPECT_EQ(row["timezone"].toString(), "UTC");

    // Back in the wallet's currency: the originals are cleared.
    edit = open<EditRecurringTransactionWidgetState>(kEditPage, {{"recurringTransaction", viewRow(id)}});
    ASSERT_TRUE(waitUntil([&] { return edit->ready(); }, 5000));
    amountField()->currencyPicked("USD");
    qml.settle(100);
    // The switch converts what is in the field, 20 EUR to 22 USD, so the stored amount stays the
    // same and only the originals go.
    EXPECT_EQ(FFAppState::instance().amountText(), "22");
    pressSave();
    row = stored().first().data();
    EXPECT_DOUBLE_EQ(row["amount"].toDouble(), 22);
    // The columns have to be written as null; leaving them out of the update would keep the 20
    // EUR.
    EXPECT_TRUE(row["original_amount"].isNull());
    EXPECT_TRUE(row["original_currency"].isNull());

    // Cancelling the delete dialog keeps the page and the definition; Confirm deletes.
    edit = open<EditRecurringTransactionWidgetState>(kEditPage, {{"recurringTransaction", viewRow(id)}});
    ASSERT_TRUE(waitUntil([&] { return edit->ready(); }, 5000));
    tap("deleteButton");
    ASSERT_TRUE(waitUntil([&] { return item("confirmDeleteRecurringCancel") != nullptr; }, 2000));
    shot("delete");
    tap("confirmDeleteRecurringCancel");
    EXPECT_EQ(stored().size(), 1);
    EXPECT_NE(qml.window()->property("page").value<QObject*>(), nullptr);
    tap("deleteButton");
    tap("confirmDeleteRecurringConfirm");
    ASSERT_TRUE(waitUntil([&] { return stored().isEmpty(); }, 5000));
}

// Works on the field's state object without a page; the two spies count the announced currencies
// and the converted amounts.
TEST_F(RecurringPagesTest, AmountFieldConvertsOnASwitchAndTheAmountColumnsFollowTheRule) {
    RecurringAmountFieldState field;
    QSignalSpy told(&field, &RecurringAmountFieldState::entryCurrencyChosen);
    QSignalSpy converted(&field, &RecurringAmountFieldState::amountConverted);
    field.amountTyped("11");
    field.currencyPicked("USD");
    EXPECT_EQ(told.count(), 0) << "the current currency changes nothing";
    field.currencyPicked("GBP");
    EXPECT_EQ(told.count(), 0) << "no rate to the wallet's currency";
    EXPECT_EQ(AppPresenter::instance().toastMessage(), "No exchange rate is available for GBP yet.");
    // 11 USD / 1.1 = 10 EUR. The code is given in lower case and announced in upper case.
    field.currencyPicked("eur");
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.last().first().toString(), "EUR");
    EXPECT_EQ(field.amountText(), "10");
    ASSERT_EQ(converted.count(), 1);
    EXPECT_EQ(converted.last().first().toString(), "10") << "the form hears of the converted amount";
    // The test hands the announced currency back to the field, so the next pick converts from
    // euros.
    field.setEntryCurrency("EUR");
    field.currencyPicked("JPY");
    // 10 EUR × 1.1 × 150 = 1650 JPY, written without decimals.
    EXPECT_EQ(field.amountText(), "1650") << "whole yen";
    EXPECT_EQ(FFAppState::instance().amountText(), "1650") << "the app state's amount follows";
    // A 0 counts as nothing typed: the pick of USD is still announced, but the text keeps 1650
    // where a conversion would give 11.
    field.amountTyped("0");
    field.setEntryCurrency("JPY");
    field.currencyPicked("USD");
    EXPECT_EQ(field.amountText(), "1650") << "nothing typed: nothing converted";
    EXPECT_EQ(told.last().first().toString(), "") << "the wallet's own currency";

    struct Case {
        // No value means that no entry currency was chosen; only the amount is written then.
        std::optional<QString> entry;
        // Asks for the two original columns to be written as null, which clears values stored
        // earlier.
        bool clearOriginal;
        QJsonObject expected;
    };
    // Without a currency or in the wallet's own, 10 stays 10; in euros it becomes 10 × 1.1 = 11
    // and the original columns are filled.
    const Case cases[] = {
        {std::nullopt, false, {{"amount", 10}}},
        {QStringLiteral("USD"), true, {{"amount", 10}, {"original_amount", QJsonValue()}, {"original_currency", QJsonValue()}}},
        {QStringLiteral("EUR"), false, {{"amount", 11}, {"original_amount", 10}, {"original_currency", "EUR"}}},
    };
    for (const Case& c : cases) EXPECT_EQ(recurringAmountFields(c.entry, 10, c.clearOriginal), c.expected);
    // A missing rate gives no value at all, so a caller cannot save an unconverted amount by
    // mistake.
    EXPECT_EQ(recurringAmountFields(QStringLiteral("GBP"), 10), std::nullopt) << "no rate: nothing to write";
}

TEST_F(RecurringPagesTest, ScreenshotsInSpanish) {
    // Set before the first page opens, so the pages are built in Spanish from the start.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("es"));
    const qint64 id = define({{"item", "Streaming"}, {"amount", 11}, {"original_amount", 10}, {"original_currency", "EUR"}});
    define({{"item", "Gimnasio"}, {"amount", 30}, {"interval_unit", "Month"}});
    define({{"item", "Seguro"}, {"amount", 90}, {"interval_value", 2}, {"interval_unit", "Year"}});
    auto* list = open<RecurringTransactionWidgetState>(kListPage, {});
    ASSERT_TRUE(waitUntil([&] { return list->cards().size() == 3; }, 5000));
    QStringList intervals;
    for (const QVariant& card : list->cards()) intervals << card.toMap().value("intervalText").toString();
    // All three share the default next date, so their order on the page is not what is tested;
    // sorting by text makes the comparison independent of it.
    intervals.sort();
    EXPECT_EQ(intervals, (QStringList{"1 mes", "1 semana", "2 años"})) << "the interval in the page's language";
    EXPECT_EQ(item("recurringTitle")->property("text").toString(), "Transacciones recurrentes");
    // The Spanish titles are long, so these checks guard the layout as well as the wording.
    EXPECT_FALSE(item("recurringTitle")->property("truncated").toBool()) << "the long title is not cut";
    shot("list");
    auto* add = open<AddRecurringTransactionWidgetState>(kAddPage, {{"timeZone", "Europe/Madrid"}});
    ASSERT_TRUE(waitUntil([&] { return add->categoryId() > 0; }, 5000));
    EXPECT_EQ(item("formTitle")->property("text").toString(), "Añadir transacción recurrente");
    EXPECT_FALSE(item("formTitle")->property("truncated").toBool());
    amountField()->currencyPicked("EUR");
    typeAmount("10");
    shot("add");
    auto* edit = open<EditRecurringTransactionWidgetState>(kEditPage, {{"recurringTransaction", viewRow(id)}});
    ASSERT_TRUE(waitUntil([&] { return edit->ready(); }, 5000));
    qml.settle(300);
    // As in English, the form opens with the original 10 euros; the language changes the wording,
    // not the numbers.
    EXPECT_EQ(FFAppState::instance().amountText(), "10");
    EXPECT_EQ(within(item("amountField"), "recurringRateNote")->property("text").toString(),
              "≈ $11 (según el tipo de cambio del día)");
    shot("edit");
    // The dialog is only opened for its picture and left unanswered, so nothing is deleted.
    tap("deleteButton");
    shot("delete");
}
