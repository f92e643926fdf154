/*
 * Seeds debts and repayments, opens one debt page at a time and compares what it shows with what
 * is stored. Routes are pushed by name to set up the stack that a save or a missing debt should
 * return to, while the page itself is loaded separately from its url with the row as a parameter.
 * Page writes and awards finish some time after opening, so the tests poll for them, and use a
 * short settle where nothing more should happen. App state, preferences and the reward dialogs are
 * shared by the process, so tests that change them put them back.
 */
#include <QPointer>
#include <QScopeGuard>
#include <gtest/gtest.h>

#include "app_pages/goals/debts/add_debt_record/add_debt_record_widget_state.h"
#include "app_pages/goals/debts/create_debt_clearance/create_debt_clearance_widget_state.h"
#include "app_pages/goals/debts/edit_debt_clerance/edit_debt_clerance_widget_state.h"
#include "app_pages/goals/debts/edit_debt_record/edit_debt_record_widget_state.h"
#include "app_pages/goals/debts/debt/debt_widget_state.h"
#include "app_pages/goals/debts/debt_detail/debt_detail_widget_state.h"
#include "app_state.h"
#include "repositories/debt_cleared.h"
#include "repositories/goal_repository.h"
#include "kivo/nav/route_page_entry.h"
#include "kivo/presenter/dialog_request.h"
#include "kivo/util/clock.h"
#include "platform/preferences/preferences_store.h"
#include "savings_fixture.h"
#include "answering_reward_dialogs.h"
#include "log_capture.h"

// The debt pages against dovra-backend with the local copy of input: a repayment out
// of a wallet and its leg, the detail page's completion write (once), the list's
// "Hide completed" and its one-request bulk delete, with screenshots.
namespace {

const QString kListUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/debt/DebtWidget.qml");
const QString kDetailUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/debt_detail/DebtDetailWidget.qml");
const QString kAddUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/add_debt_record/AddDebtRecordWidget.qml");
const QString kEditRecordUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/edit_debt_record/EditDebtRecordWidget.qml");
const QString kCreateUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/create_debt_clearance/CreateDebtClearanceWidget.qml");
const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/debts/edit_debt_clerance/EditDebtCleranceWidget.qml");

TEST(DebtClearedTest, SomethingOwedAndReached) {
    struct Case { double owed, paid; bool cleared; };
    // Paying 1500 of 1000 still counts as cleared and 999.99 does not. With 0 owed the answer is
    // no even after paying 10, so comparing paid with owed is not enough.
    for (const Case& c : {Case{1000, 1000, true}, Case{1000, 1500, true}, Case{1000, 999.99, false}, Case{0, 0, false},
                          Case{0, 10, false}}) {
        EXPECT_EQ(isDebtCleared(c.owed, c.paid), c.cleared) << c.owed << " / " << c.paid;
    }
}

class DebtPagesTest : public SavingsPageTest {
protected:
    // The switch lives in a singleton that outlasts the test. Left on, it would hide cleared debts
    // from the next test's list.
    void TearDown() override {
        FFAppState::instance().setDebtHideCompleted(false);
        SavingsPageTest::TearDown();
    }
    // Returns the row as read back through debt_with_total, so it carries the total_amount that
    // the plain insert lacks. Without a valid createdAt the column is not sent at all; a given
    // moment is sent in UTC.
    QJsonObject newDebt(const QString& title, double owed, const QDateTime& createdAt = {}) {
        QJsonObject row{{"title", title}, {"achieve_amount", owed}, {"user_id", userId},
                        {"achieve_date", "2025-06-30T00:00:00"}, {"currency_code", "USD"}, {"currency_symbol", "$"}};
        if (createdAt.isValid()) row.insert("created_at", createdAt.toUTC().toString(Qt::ISODateWithMs));
        const qint64 id = http->insert("debt", row, user()).value("id").toInteger();
        return debtRow(id);
    }
    // Reads anew on each call. A row kept from before a repayment or a patch still has the old
    // figures, so tests call this again before opening a page on changed data.
    QJsonObject debtRow(qint64 id) {
        return backendRows("debt_with_total?id=eq." + QString::number(id)).first().toObject();
    }
    // Seeds a repayment without going through the add page and returns the record's id, not the
    // leg's. The record carries debt_id and the leg linking_debt_id, which is what keeps the leg
    // out of the debt's total: 100 out of a wallet stores two rows of 100 but repays 100.
    qint64 repay(qint64 debtId, double amount, bool outOfWallet) {
        const qint64 record = insertInput({{"item", "Repayment"}, {"amount", amount}, {"date", "2025-03-01T00:00:00"},
                                           {"type", "Debt"}, {"debt_id", debtId}, {"user_id", userId}});
        if (outOfWallet) {
            const qint64 leg = insertInput({{"item", "Repayment"}, {"amount", amount}, {"date", "2025-03-01T00:00:00"},
                                            {"type", "Debt"}, {"linking_debt_id", debtId}, {"linking_transfer_id", record},
                                            {"wallet_id", wallet}, {"source_wallet_id", wallet}, {"user_id", userId}});
            // The two rows point at each other, and the leg's id exists only after its insert, so
            // the record's half of the link has to be patched in last.
            const HttpResult linked = http->patch("/rest/v1/input?id=eq." + QString::number(record),
                                                  {{"linking_transfer_id", leg}}, user().token);
            EXPECT_EQ(linked.status / 100, 2) << linked.body.constData();
        }
        return record;
    }
    // A non-null result means the page was opened. The wait for its content is bounded and its
    // outcome is not reported, so callers check the figures they need.
    DebtDetailWidgetState* openDetail(const QJsonObject& debt) {
        auto* s = openPage<DebtDetailWidgetState>(kDetailUrl, {{"debt", rowMap(debt)}});
        if (s) waitUntil([&] { return s->stage() == DebtDetailWidgetState::Stage::Content; }, 5000);
        return s;
    }
    DebtWidgetState* openList() {
        auto* s = openPage<DebtWidgetState>(kListUrl);
        // Waits for the first load before settling, since an empty card list alone could also mean
        // that nothing has been read yet.
        if (s) waitUntil([&] { return s->loadedOnce(); }, 5000);
        page->settle();
        return s;
    }
};

TEST_F(DebtPagesTest, ARepaymentFromAWalletWritesRecordAndLegAndTheNewDetailPageMarksTheDebtClearedOnce) {
    const QJsonObject debt = newDebt("Student loan", 1000);
    router->pushNamed(QStringLiteral("Debt"));
    router->pushNamed(QStringLiteral("DebtDetail"));
    router->pushNamed(QStringLiteral("AddDebtRecord"));
    // The wallet is handed over as a parameter, in the same currency as the debt.
    auto* add = openPage<AddDebtRecordWidgetState>(
        kAddUrl, {{"debt", rowMap(debt)},
                  {"availableWallet", QVariantList{QVariantMap{{"id", wallet}, {"name", "Main"}, {"currency_code", "USD"}}}}});
    ASSERT_TRUE(add);
    page->settle();
    // Nothing has switched this on: the form is expected to start with the transfer chosen, and
    // the wallet leg checked below depends on it.
    EXPECT_TRUE(add->transfer());
    add->setItemText("Final payment");
    // The whole amount owed, so this single repayment both selects the "cleared" wording of
    // message_out and gives the detail page a debt to complete.
    add->amountEdited("1000");
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "add_record", [] {}, QStringLiteral("es"));
    ASSERT_TRUE(runTask(add->runSave()));

    // Filtering on debt_id finds the record alone, because the leg names the debt in
    // linking_debt_id. The leg is then reached through the record's link.
    const QJsonArray records = backendRows("input?debt_id=eq." + idText(debt));
    ASSERT_EQ(records.size(), 1);
    const QJsonObject record = records.first().toObject();
    EXPECT_EQ(record.value("type"), "Debt");
    EXPECT_DOUBLE_EQ(record.value("amount").toDouble(), 1000);
    const QJsonObject leg = backendRows("input?id=eq." + QString::number(record.value("linking_transfer_id").toInteger()))
                                .first().toObject();
    EXPECT_EQ(leg.value("wallet_id").toInteger(), wallet);
    EXPECT_EQ(leg.value("source_wallet_id").toInteger(), wallet);
    EXPECT_EQ(leg.value("linking_debt_id"), debt.value("id"));
    EXPECT_EQ(leg.value("linking_transfer_id"), record.value("id")) << "linked both ways";
    EXPECT_TRUE(leg.value("debt_id").isNull());
    EXPECT_EQ(leg.value("message_in"), "Transfer to debt (Student loan)");
    EXPECT_EQ(leg.value("message_out"), "Great job! You have now cleared 1,000 of your debt.");
    // Two rows of 1000 are stored by now, so a view that summed both would give 2000.
    EXPECT_DOUBLE_EQ(debtRow(debt.value("id").toInteger()).value("total_amount").toDouble(), 1000) << "the leg counts once";
    EXPECT_EQ(backendCount("input_debt_view?debt_id=eq." + idText(debt)), 1) << "the leg is no repayment";
    // Back to the detail page that opened the form, with the list still under it.
    ASSERT_EQ(router->stack().size(), 3);
    EXPECT_EQ(router->top()->routeName(), "DebtDetail");
    EXPECT_EQ(router->stack().at(1)->routeName(), "Debt");

    // Opened with a row read after the save; the one from newDebt still says that nothing is
    // repaid.
    DebtDetailWidgetState* detail = openDetail(debtRow(debt.value("id").toInteger()));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] { return backendRows("debt?id=eq." + idText(debt)).first().toObject()
                                           .value("completed").toBool(); }, 5000));
    const QJsonObject stored = backendRows("debt?id=eq." + idText(debt)).first().toObject();
    // Kept as the mark of the first write: a second completion would store a later moment.
    const QString clearedAt = stored.value("completed_at").toString();
    EXPECT_FALSE(clearedAt.isEmpty());
    EXPECT_TRUE(detail->cleared());
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "detail_cleared", [] {}, QStringLiteral("es"));

    // Reopened: nothing changed, nothing written.
    DebtDetailWidgetState* again = openDetail(debtRow(debt.value("id").toInteger()));
    ASSERT_TRUE(again);
    // There is no event to wait for when nothing should happen, so a stray write is given time to
    // reach the backend before the moment is compared.
    page->settle(300);
    EXPECT_EQ(backendRows("debt?id=eq." + idText(debt)).first().toObject().value("completed_at").toString(), clearedAt);
}

// A repayment is stored as the amount repaid, a typed minus dropped, by the add page
// and by its edit page alike, on the record and its wallet leg: an edit never turns a
// repayment round.
TEST_F(DebtPagesTest, AnEditedRepaymentIsStoredWithTheAddPagesSignOnBothRows) {
    const QJsonObject debt = newDebt("Card", 500);
    const qint64 id = debt.value("id").toInteger();
    const QVariantList wallets{QVariantMap{{"id", wallet}, {"name", "Main"}, {"currency_code", "USD"}, {"sequence", 0}}};
    // Fetches both rows and the debt's total together, so each check compares one state of the
    // backend. The record itself is returned as well, because the edit page is opened with it.
    const auto storedAmounts = [&] {
        const QJsonObject record = backendRows("input_debt_view?debt_id=eq." + idText(debt)).first().toObject();
        const QJsonObject leg = backendRows("input?linking_debt_id=eq." + idText(debt)).first().toObject();
        return std::tuple{record, record.value("amount").toDouble(), leg.value("amount").toDouble(),
                          debtRow(id).value("total_amount").toDouble()};
    };
    router->pushNamed(QStringLiteral("Debt"));
    router->pushNamed(QStringLiteral("DebtDetail"));
    router->pushNamed(QStringLiteral("AddDebtRecord"));
    auto* add = openPage<AddDebtRecordWidgetState>(kAddUrl, {{"debt", rowMap(debt)}, {"availableWallet", wallets}});
    ASSERT_TRUE(add);
    page->settle();
    add->setItemText("Card payment");
    // Typed as -20 and expected as 20 on the record, on the leg and in the total.
    add->amountEdited("-20");
    ASSERT_TRUE(runTask(add->runSave()));
    auto [record, recordAmount, legAmount, total] = storedAmounts();
    EXPECT_DOUBLE_EQ(recordAmount, 20);
    EXPECT_DOUBLE_EQ(legAmount, 20);
    EXPECT_DOUBLE_EQ(total, 20);

    // Edited with a minus typed, then saved again untouched.
    for (const QString typed : {QStringLiteral("-35"), QString()}) {
        // The first pass types -35 and must store 35. The second types nothing, so what the form
        // loaded is saved again and must stay 35, which would catch a sign flipped on load or on
        // save.
        SCOPED_TRACE(typed.toStdString());
        // Pushed in each pass because the save pops it, leaving DebtDetail on top again.
        router->pushNamed(QStringLiteral("EditDebtRecord"));
        auto* edit = openPage<EditDebtRecordWidgetState>(
            kEditRecordUrl, {{"debt", rowMap(debtRow(id))}, {"debtTransaction", rowMap(record)}, {"availableWallet", wallets}});
        ASSERT_TRUE(edit);
        page->settle();
        if (!typed.isEmpty()) edit->amountEdited(typed);
        ASSERT_TRUE(runTask(edit->runSave()));
        // Assigns into the variables bound earlier, so the next pass opens the edit page with the
        // record as it is now stored.
        std::tie(record, recordAmount, legAmount, total) = storedAmounts();
        EXPECT_DOUBLE_EQ(recordAmount, 35);
        EXPECT_DOUBLE_EQ(legAmount, 35);
        EXPECT_DOUBLE_EQ(total, 35);
        EXPECT_EQ(router->top()->routeName(), "DebtDetail");
    }
}

TEST_F(DebtPagesTest, HideCompletedHidesOnlyClearedDebtsAndTheBulkDeleteTakesTheRepaymentsAndLegs) {
    const QJsonObject open = newDebt("Car", 500);
    const QJsonObject owingNothing = newDebt("Nothing", 0);
    const QJsonObject paid = newDebt("Phone", 300);
    // 200 and 100 clear the 300 owed. Only the second comes out of a wallet, so the debt owns
    // three input rows: two records and one leg.
    repay(paid.value("id").toInteger(), 200, false);
    repay(paid.value("id").toInteger(), 100, true);
    runTask(FFAppState::instance().initializePersistedState());  // the store the switch writes to
    DebtWidgetState* list = openList();
    ASSERT_TRUE(list);
    EXPECT_EQ(list->cards().size(), 3);
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "list_open_and_cleared", [] {}, QStringLiteral("es"));
    list->setHideCompleted(true);
    QStringList titles;
    for (const QVariant& card : list->cards()) titles << card.toMap().value("title").toString();
    // The list runs from the newest debt to the oldest, so "Nothing", inserted after "Car", comes
    // first.
    EXPECT_EQ(titles, QStringList({"Nothing", "Car"})) << "a debt owing 0 is open";
    EXPECT_EQ(PreferencesStore::instance().getBool("ff_debtHideCompleted"), true) << "stored at once, for the next run";
    // Loads the state from the store again, so the next check reads the saved choice as a new run
    // would.
    runTask(FFAppState::instance().initializePersistedState());
    EXPECT_TRUE(FFAppState::instance().debtHideCompleted());
    // The cleared debt has to be back in the list before it can be selected for deletion.
    list->setHideCompleted(false);

    list->_onLongPress(paid.value("id").toInteger());
    EXPECT_TRUE(list->selectionMode());
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "list_selection", [] {}, QStringLiteral("es"));
    const QString id = idText(paid);
    // Runs one bulk delete from question to result: starts it, checks and accepts the dialog, then
    // waits for the answer. It is called twice, first against a failing backend and then against a
    // working one.
    auto deleteConfirmed = [&] {
        // The answer outlives this check: a slow delete may still finish after it gave up.
        auto deleted = std::make_shared<std::optional<bool>>();
        // The lambda captures nothing and takes the page and the result as parameters, since a
        // coroutine copies its parameters into its own frame while captures stay in the lambda
        // object, which is gone once this helper returns.
        auto run = [](DebtWidgetState* page, std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
            *out = co_await page->deleteSelectedGoals();
        };
        // Control comes back here while the delete waits on its dialog, which is what allows the
        // same thread to answer it below.
        auto task = run(list, deleted);
        EXPECT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        if (DialogRequest* dialog = AppPresenter::instance().currentDialog()) {
            EXPECT_EQ(dialog->title(), "Delete debt?");
            EXPECT_EQ(dialog->message(), "This will permanently delete 1 debt. This action cannot be undone.");
            dialog->answer(true);
        }
        EXPECT_TRUE(waitUntil([&] { return deleted->has_value(); }, 15000));
        // A dialog left open would be taken for the new question by the next call, which waits for
        // any current dialog.
        if (AppPresenter::instance().currentDialog()) AppPresenter::instance().currentDialog()->dismiss();
        // A delete that has not finished in time counts as refused.
        return deleted->value_or(false);
    };
    // Fails the debt's own DELETE once, so the first attempt meets it and the retry goes through.
    injectFault({{"path", "/rest/v1/debt"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    EXPECT_FALSE(deleteConfirmed());
    // The three are the records of 200 and 100 plus the leg, which only the linking_debt_id half
    // of the filter finds. The local copy must agree, or the two would drift apart after a refused
    // delete.
    EXPECT_EQ(backendCount("input?or=(debt_id.eq." + id + ",linking_debt_id.eq." + id + ")"), 3) << "nothing half gone";
    EXPECT_EQ(localCount("debt_id = " + id + " OR linking_debt_id = " + id), 3);
    EXPECT_EQ(backendCount("debt?id=eq." + id), 1);
    EXPECT_TRUE(list->selectionMode()) << "kept for another try";

    EXPECT_TRUE(deleteConfirmed());
    EXPECT_EQ(backendCount("input?or=(debt_id.eq." + id + ",linking_debt_id.eq." + id + ")"), 0);
    EXPECT_EQ(localCount("debt_id = " + id + " OR linking_debt_id = " + id), 0);
    EXPECT_EQ(backendCount("debt?id=eq." + id), 0);
    // Three cards less the deleted one, on the same open page with no reload asked for by the
    // test.
    EXPECT_EQ(list->cards().size(), 2);
    (void)open;
    (void)owingNothing;
}

// A debt made without a target date shows no empty "Target date:" and no "0 days
// left", on its card or its page; once cleared, its card speaks of the debt.
TEST_F(DebtPagesTest, ADebtWithoutATargetDateCountsNoDaysAndAClearedOneSpeaksOfTheDebt) {
    // Inserted directly because newDebt always sets an achieve_date.
    const qint64 id = http->insert("debt", {{"title", "Loan"}, {"achieve_amount", 400.0}, {"user_id", userId},
                                            {"currency_code", "USD"}, {"currency_symbol", "$"}},
                                   user()).value("id").toInteger();
    DebtWidgetState* list = openList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->cards().size(), 1);
    EXPECT_EQ(list->cards().first().toMap().value("daysLeftText").toString(), "");
    // The shared card items keep their savings names on the debt list as well, so these are the
    // debt card's own date and days lines.
    EXPECT_FALSE(page->findShown("savingsTargetDate"));
    EXPECT_FALSE(page->findShown("savingsDaysLeft"));
    DebtDetailWidgetState* detail = openDetail(debtRow(id));
    ASSERT_TRUE(detail);
    QStringList labels;
    for (const QVariant& pill : detail->pills()) labels << pill.toMap().value("label").toString().trimmed();
    // A single pill is left: the list would be longer if a target date or a days count were still
    // shown.
    EXPECT_EQ(labels, QStringList({"Started"}));

    repay(id, 400, false);
    // The repayment was stored behind the open list, so the page is opened again to read it.
    list = openList();
    ASSERT_TRUE(list);
    const QString line = list->cards().first().toMap().value("achievedLine").toString();
    EXPECT_EQ(line, "Well done! You have cleared the debt of $400");
    EXPECT_FALSE(line.contains("savings"));
    EXPECT_TRUE(page->findShown("savingsAchievedLine"));
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "list_cleared_without_date", [] {},
                                                 QStringLiteral("es"));
}

TEST_F(DebtPagesTest, CreateAndEditNeedATitleAndAnAmountAboveZeroAndWriteTheDebtsColumns) {
    // Chosen before the form opens, and different from the USD the other debts here use, so the
    // saved row shows that the currency came from the app state.
    FFAppState::instance().updateTempSelectedCurrencyStruct([](CurrencyDataStruct& c) {
        c.code = "EUR";
        c.symbol = "€";
    });
    router->pushNamed(QStringLiteral("Debt"));
    router->pushNamed(QStringLiteral("CreateDebtClearance"));
    auto* create = openPage<CreateDebtClearanceWidgetState>(kCreateUrl);
    ASSERT_TRUE(create);
    page->settle();
    // Saved with nothing filled in: both errors must appear from one attempt, not the amount's
    // only after the title is mended.
    EXPECT_FALSE(runTask(create->runSave()));
    EXPECT_FALSE(create->titleError().isEmpty());
    EXPECT_EQ(create->amountError(), "Enter an amount.") << "owing 0 is refused";
    create->setTitleText("Student loan");
    // The comma is a thousands separator: the text is stored as 1250.5, and the edit form later
    // offers it without the comma.
    create->amountEdited("1,250.5");
    create->datePickerClosedOn(2025, 9, 1);
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "create", [] {}, QStringLiteral("es"));
    ASSERT_TRUE(runTask(create->runSave()));
    // Read through the view with the total, to see that a debt with no repayments yields 0 there.
    // The space in the title is percent-encoded for the query.
    const QJsonArray rows = backendRows("debt_with_total?title=eq.Student%20loan");
    ASSERT_EQ(rows.size(), 1);
    const QJsonObject debt = rows.first().toObject();
    EXPECT_DOUBLE_EQ(debt.value("achieve_amount").toDouble(), 1250.5);
    // The first 19 characters are the date and time to the second; whatever follows them is not
    // compared. September is passed as 9, so months count from 1.
    EXPECT_EQ(debt.value("achieve_date").toString().left(19), "2025-09-01T00:00:00");
    EXPECT_EQ(debt.value("currency_code"), "EUR");
    EXPECT_EQ(debt.value("currency_symbol"), "€");
    EXPECT_DOUBLE_EQ(debt.value("total_amount").toDouble(), 0) << "a new debt reads back with nothing repaid";
    EXPECT_EQ(router->top()->routeName(), "Debt");

    router->pushNamed(QStringLiteral("EditDebtClerance"));
    auto* edit = openPage<EditDebtCleranceWidgetState>(kEditUrl, {{"debt", rowMap(debt)}});
    ASSERT_TRUE(edit);
    page->settle();
    EXPECT_EQ(edit->amountFieldValue(), "1250.5");
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "edit", [] {}, QStringLiteral("es"));
    // The stored 1250.5 must not be used in place of an emptied field.
    edit->amountEdited("");
    EXPECT_FALSE(runTask(edit->runSave()));
    edit->amountEdited("900");
    ASSERT_TRUE(runTask(edit->runSave()));
    const QJsonObject stored = debtRow(debt.value("id").toInteger());
    EXPECT_DOUBLE_EQ(stored.value("achieve_amount").toDouble(), 900);
    EXPECT_EQ(stored.value("achieve_date"), debt.value("achieve_date")) << "an untouched date is written back";
}

TEST_F(DebtPagesTest, TheDetailPageFollowsTheRepaymentsAndLeavesForADebtThatIsGone) {
    const QJsonObject debt = newDebt("Car", 300);
    const qint64 id = debt.value("id").toInteger();
    // 300 of 300, paid out of a wallet, so the debt opens as cleared and its record has a leg to
    // show on the edit page.
    repay(id, 300, true);
    // Cleared once: the moment stays when the debt is opened again; owing more reopens it.
    DebtDetailWidgetState* detail = openDetail(debtRow(id));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] { return backendRows("debt?id=eq." + idText(debt)).first().toObject()
                                           .value("completed").toBool(); }, 5000));
    EXPECT_EQ(detail->figures().value("percentText"), "100%");
    // Raised on the backend, not through the edit page, so the reopening below can come only from
    // the detail page comparing 300 repaid with 500 owed.
    ASSERT_EQ(http->patch("/rest/v1/debt?id=eq." + idText(debt), {{"achieve_amount", 500}}, user().token).status / 100, 2);
    detail = openDetail(debtRow(id));
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([&] { return !backendRows("debt?id=eq." + idText(debt)).first().toObject()
                                            .value("completed").toBool(); }, 5000));
    // The moment is removed together with the flag, so an open debt keeps no trace of having been
    // cleared.
    EXPECT_TRUE(backendRows("debt?id=eq." + idText(debt)).first().toObject().value("completed_at").isNull());
    EXPECT_FALSE(detail->cleared());
    EXPECT_EQ(detail->figures().value("remainingText"), "$200");
    // The leg is stored too but is no entry of its own.
    EXPECT_EQ(detail->countText(), "1 entry");
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "detail_open", [] {}, QStringLiteral("es"));

    // The repayment's edit page, with its wallet chips.
    const QJsonObject record = backendRows("input_debt_view?debt_id=eq." + idText(debt)).first().toObject();
    // The record was seeded without a wallet of its own; the view supplies the one from its leg,
    // and the edit page preselects its chip from that.
    EXPECT_EQ(record.value("linking_wallet_id").toInteger(), wallet);
    auto* editRecord = openPage<EditDebtRecordWidgetState>(
        kEditRecordUrl, {{"debt", rowMap(debtRow(id))}, {"debtTransaction", rowMap(record)},
                         {"availableWallet", QVariantList{QVariantMap{{"id", wallet}, {"name", "Main"},
                                                                      {"currency_code", "USD"}, {"sequence", 0}}}}});
    ASSERT_TRUE(editRecord);
    page->settle();
    EXPECT_TRUE(editRecord->showsWallets());
    EXPECT_EQ(editRecord->chosenWalletId(), wallet);
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "edit_record", [] {}, QStringLiteral("es"));

    // Gone: told, then the page leaves; no unfiltered read is made.
    router->pushNamed(QStringLiteral("Debt"));
    router->pushNamed(QStringLiteral("DebtDetail"));
    // A real row with only its id changed, so the page gets a complete debt to open with and the
    // lookup alone comes up empty.
    QJsonObject missing = debtRow(id);
    missing.insert("id", 999999);
    // Opened without openDetail, because the thing to wait for here is the dialog and not the
    // content.
    detail = openPage<DebtDetailWidgetState>(kDetailUrl, {{"debt", rowMap(missing)}});
    ASSERT_TRUE(detail);
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 5000));
    // Dismissed before the route is checked, since the page leaves after the user has been told.
    AppPresenter::instance().currentDialog()->dismiss();
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == u"Debt"; }, 5000));
}

// A debt cleared in time (made 40 days before the pinned day) earns its badge when its
// page opens, celebrated on that page's own route: while another page covers it the
// award waits unseen; shown on the page, the award is seen.
TEST_F(DebtPagesTest, TheDetailPageCelebratesADebtClearedInTimeOnItsOwnRoute) {
    QList<BadgeDialogContent> shown;
    RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
    // A failed ASSERT returns from the test at once. The guard still uninstalls the dialogs then,
    // which matters because they write into the local list above.
    const auto restoreDialogs = qScopeGuard([] { RewardDialogs::install(nullptr); });
    const QJsonObject debt = newDebt("Phone", 200, Clock::instance().now().addDays(-40));
    // Seeded after the row was read, so the debt passed to the page below still has a total of 0.
    repay(debt.value("id").toInteger(), 200, true);
    // Picks out this debt's award alone: for a debt with id 12 it asks for badge debt earned for
    // debt:12.
    const QString key = "badge=eq.debt&earned_for=eq.debt:" + idText(debt);

    router->pushNamed(QStringLiteral("DebtDetail"));
    // The router holds the route, so a guarded pointer is kept: it turns null if the route is
    // destroyed instead of dangling.
    QPointer<RoutePageEntry> detailRoute = router->top();
    // Both openings pass the same route as the page's own, which is how the page can tell whether
    // it is on top or covered.
    auto openOnItsRoute = [&] {
        return openPage<DebtDetailWidgetState>(
            kDetailUrl, {{"debt", rowMap(debt)}, {"routePage", QVariant::fromValue(detailRoute.data())}});
    };
    router->pushNamed(QStringLiteral("Debt"));
    {
        LogCapture log;
        ASSERT_TRUE(openOnItsRoute());
        // With the page covered there is nothing on screen to wait for. This log line shows that
        // the award was considered and held back; without it, an empty list could simply mean that
        // the check had not run yet.
        ASSERT_TRUE(waitUntil([&] { return log.contains("none displayable yet"); }, 5000));
        EXPECT_TRUE(shown.isEmpty()) << "the page on top is not the one celebrating";
        const QJsonArray stored = backendRows("badge_award?" + key);
        ASSERT_EQ(stored.size(), 1);
        EXPECT_TRUE(stored.first().toObject().value("seen_at").isNull());
    }

    // Uncovers the detail route without replacing it, so the second opening differs from the first
    // only in being on top.
    router->pop();
    ASSERT_EQ(router->top(), detailRoute.data());
    ASSERT_TRUE(openOnItsRoute());
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 5000));
    EXPECT_EQ(shown.first().badgeType, "debt");
    // Polled, because the seen mark may reach the backend after the dialog has been answered.
    ASSERT_TRUE(waitUntil([&] { return !backendRows("badge_award?" + key).first().toObject().value("seen_at").isNull(); }, 5000));
    EXPECT_EQ(backendRows("badge_award?" + key).size(), 1) << "stored once";
}

// An award earned elsewhere and still queued (a goal reached from the chat) is not
// celebrated over this debt's page as if the debt had earned it: the page shows its
// own award and leaves the other queued for a page of its own.
TEST_F(DebtPagesTest, TheDetailPageCelebratesOnlyWhatItsDebtEarned) {
    QList<BadgeDialogContent> shown;
    RewardDialogs::install(std::make_unique<AnsweringRewardDialogs>(&shown));
    const auto restoreDialogs = qScopeGuard([] { RewardDialogs::install(nullptr); });
    const QString elsewhere = "badge=eq.savings&earned_for=eq.savings:424242";
    // Stored without a seen_at, which is what makes it queued, and earned for a savings goal, so
    // it has nothing to do with the debt below.
    http->insert("badge_award", {{"badge", "savings"}, {"earned_for", "savings:424242"}, {"user_id", userId},
                                 {"earned_at", "2025-03-01T09:00:00Z"}},
                 user());
    ASSERT_EQ(backendRows("badge_award?" + elsewhere).size(), 1);
    const QJsonObject debt = newDebt("Phone", 200, Clock::instance().now().addDays(-40));
    repay(debt.value("id").toInteger(), 200, true);

    router->pushNamed(QStringLiteral("DebtDetail"));
    ASSERT_TRUE(openPage<DebtDetailWidgetState>(
        kDetailUrl, {{"debt", rowMap(debt)}, {"routePage", QVariant::fromValue(router->top())}}));
    ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }, 5000));
    // The first dialog has been seen by now; this leaves time for a wrong second one to turn up
    // before they are counted.
    page->settle(300);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown.first().badgeType, "debt");
    EXPECT_TRUE(backendRows("badge_award?" + elsewhere).first().toObject().value("seen_at").isNull()) << "still queued";
}

TEST_F(DebtPagesTest, AUserWithoutDebtsSeesTheEmptyViewAndTheAddButton) {
    DebtWidgetState* list = openList();
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->cards().isEmpty());
    // Having no cards must end in the content stage, not in loading or an error, for the empty
    // view to be the right answer.
    EXPECT_EQ(list->stage(), DebtWidgetState::Stage::Content);
    EXPECT_TRUE(page->findShown("debtEmpty"));
    EXPECT_TRUE(page->findShown("debtAddButton"));
    PinnedDayPageTest::screenshotsInTwoLanguages(QStringLiteral("debts"), "list_empty", [] {}, QStringLiteral("es"));
}

}  // namespace
