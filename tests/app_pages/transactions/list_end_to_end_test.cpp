/*
 * Takes one manual entry through the tab, the add form, the edit form, the search page and bulk
 * delete, once with the local database and sync and once on the backend alone. The tab page stays
 * loaded throughout, while the form that the router puts on top is loaded in a helper of its own
 * and dropped after saving. Every step starts asynchronous work, so the test waits for its visible
 * result before the next one. Rows are looked up again by item text, since their indexes move as
 * the list changes.
 */
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_pages/transactions/add_transaction_manual/transaction_form_state.h"
#include "app_pages/transactions/search_transactionv2/search_transactionv2_widget_state.h"
#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "list_page_fixture.h"
#include "services/powersync/power_sync_service.h"

namespace {

const QString kTabUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");
const QString kSearchUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/search_transactionv2/SearchTransactionv2Widget.qml");

// The whole road of a manual entry through the pages, with the transactions kept in the
// local database and synced with the backend (true), or on the backend only (false).
class TransactionsEndToEndTest : public ListPageTest, public ::testing::WithParamInterface<bool> {
protected:
    // The page the router put on top, shown offscreen as the page stack would show it.
    TransactionFormState* openTopForm(std::unique_ptr<QmlTestHelper>& holder) {
        // The router only records the page here, so the test loads that entry's URL and properties
        // itself. The form returned belongs to the page in holder and must not be used after
        // holder is reset.
        RoutePageEntry* top = router->top();
        holder = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(holder->load(top->componentUrl(), top->pageProperties())) << holder->errors().toStdString();
        auto* form = holder->root()->property("formState").value<TransactionFormState*>();
        EXPECT_TRUE(form);
        holder->settle(300);
        return form;
    }
    // Saves as the Save button does; a question the save asks on the way (learning the
    // category of an item) is declined.
    void save(TransactionFormState* form) {
        // The lambda and its task are kept in locals because the coroutine works on their captures
        // while it is suspended. A temporary lambda would be gone by the first resume.
        bool done = false, saved = false;
        auto run = [&]() -> QCoro::Task<void> {
            saved = co_await form->runSave();
            done = true;
        };
        auto task = run();
        // The condition also does work: each time it is polled it declines an open question,
        // without which the save would stay suspended until the timeout.
        ASSERT_TRUE(waitUntil([&] {
            if (DialogRequest* asked = AppPresenter::instance().currentDialog()) {
                asked->answer(false);
            }
            return done;
        }, 20000));
        ASSERT_TRUE(saved) << AppPresenter::instance().toastMessage().toStdString();
        // One entry left on the stack means that the form popped itself and the page below is on
        // top again.
        ASSERT_EQ(router->stack().size(), 1) << "the form closed";
    }
    // Gives the first row with this item, or -1, so the items used in a test must differ.
    static int rowOf(TransactionWidgetState* s, const QString& item) {
        for (int i = 0; i < s->filteredEntries().size(); ++i)
            if (s->filteredEntries()[i].item == item) return i;
        return -1;
    }
    // False both when the row is missing and when it has no server id yet, which lets it be polled
    // from the moment of the add.
    bool serverIdArrived(const QString& item) {
        const auto row = runTask(db().getOptional("SELECT server_id FROM input WHERE item = ?", {item}));
        return row && !row->value("server_id").isNull();
    }
};

}  // namespace

TEST_P(TransactionsEndToEndTest, AddSeeEditAttachSearchSelectAndBulkDelete) {
    const bool localFirst = GetParam();
    // The mode is switched before the first entry is added, so that the entry is stored where this
    // run will read it.
    if (!localFirst) setLocalFirst(QString(), false);
    const QDate today = QDate::currentDate();
    selectMonth(today.year(), today.month(), {wallet});
    addEntry("Bread", 2, today.toString(Qt::ISODate), food);
    if (localFirst) runTask(PowerSyncService::instance().connect());
    FFAppState::instance().setManualTransactionMode(true);

    TransactionWidgetState* tab = nullptr;
    {
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load(kTabUrl)) << page->errors().toStdString();
        tab = page->root()->property("pageState").value<TransactionWidgetState*>();
    }
    // Waits for the wallets as well as the row, so that the add button is not pressed before the
    // lookups are there.
    ASSERT_TRUE(waitUntil([&] { return rowOf(tab, "Bread") >= 0 && tab->lookups().wallets; }, 10000));

    // Add by the manual form, opened from the tab's add button.
    std::unique_ptr<QmlTestHelper> formPage;
    tab->pressAddButton();
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == "AddTransactionManual"; }));
    TransactionFormState* add = openTopForm(formPage);
    // The choices are read with first(), which needs a filled list, so the categories must have
    // arrived.
    ASSERT_TRUE(waitUntil([] { return !FFAppState::instance().categoryListExpense().isEmpty(); }));
    // The category sheet's first choice: the wallet's first expense category.
    add->categoryChosen(add->property("categoryChoices").toList().first().toMap());
    add->setItemText("Sandwich");
    add->amountEdited("12.5");
    save(add);
    formPage.reset();

    // Listed at once under today with the day's total, and in the strip.
    ASSERT_TRUE(waitUntil([&] { return rowOf(tab, "Sandwich") >= 0; }));
    const int sandwich = rowOf(tab, "Sandwich");
    TransactionListModel* model = tab->listModel();
    EXPECT_EQ(tab->filteredEntries()[sandwich].day, today);
    // Both rows are dated today and share one day group. Which comes first is not fixed, and the
    // header sits on the group's first row, hence the smaller index.
    const int header = std::min(sandwich, rowOf(tab, "Bread"));
    EXPECT_TRUE(model->data(model->index(header), TransactionListModel::ShowHeaderRole).toBool());
    // Two expenses, 2 + 12.5, make a day total of -14.5, while the strip below shows the same sum
    // as expenses without a sign.
    EXPECT_EQ(model->data(model->index(header), TransactionListModel::HeaderTotalRole).toString(), "$-14.5");
    EXPECT_EQ(tab->expenseText(), "$14.5");
    if (localFirst) ASSERT_TRUE(waitUntil([&] { return serverIdArrived("Sandwich"); }, 15000)) << "uploaded and synced back";

    // Edit it, attaching a receipt picture.
    ASSERT_TRUE(waitUntil([&] {
        // Editing waits for the backend id. The index is searched again at every poll because the
        // sync may replace or move rows.
        const int i = rowOf(tab, "Sandwich");
        return i >= 0 && tab->filteredEntries()[i].id.has_value();
    }));
    tab->tapRow(rowOf(tab, "Sandwich"));
    ASSERT_EQ(router->top()->routeName(), "EditTransaction");
    TransactionFormState* edit = openTopForm(formPage);
    edit->setItemText("Club sandwich");
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString picturePath = QDir(root()).filePath("receipt.png");
    ASSERT_TRUE(picture.save(picturePath));
    // Attaching asks two things in turn, the source and then the file. Each answer may be given
    // only once its question is open, so both are waited for.
    edit->attachImage();
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().sourceSheetOpen(); }));
    AppPresenter::instance().finishSourceSheet(0);
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }));
    AppPresenter::instance().finishFilePick(QUrl::fromLocalFile(picturePath));
    // Waits for the picture to be set on the form, as a save before that would store the row
    // without it.
    ASSERT_TRUE(waitUntil([&] { return edit->property("hasImage").toBool(); }, 10000));
    save(edit);
    formPage.reset();
    ASSERT_TRUE(waitUntil([&] { return rowOf(tab, "Club sandwich") >= 0; }));
    const int club = rowOf(tab, "Club sandwich");
    // The stored address must lie in the folder named after the user's id.
    EXPECT_TRUE(model->data(model->index(club), TransactionListModel::ImageUrlRole)
                    .toString()
                    .contains("/storage/v1/object/public/input-image/" + userId + "/"));

    // Search it on the search page.
    {
        QmlTestHelper searchPage;
        ASSERT_TRUE(searchPage.load(kSearchUrl)) << searchPage.errors().toStdString();
        auto* search = searchPage.root()->property("pageState").value<SearchTransactionv2WidgetState*>();
        ASSERT_TRUE(waitUntil([&] { return search->hasAnswer(); }));
        // Typed in capitals to show that case does not matter. The wait has to outlast the pause
        // that the search page keeps after typing.
        search->textEdited("CLUB");
        ASSERT_TRUE(waitUntil([&] { return search->results().size() == 1; }, 4000));
        EXPECT_EQ(search->results().first().item, "Club sandwich");
    }

    // Select it with the other row and delete both.
    tab->_onLongPress(rowOf(tab, "Club sandwich"));
    tab->tapRow(rowOf(tab, "Bread"));
    EXPECT_EQ(tab->selectedCount(), 2);
    tab->_showDeleteDialog();
    ASSERT_TRUE(AppPresenter::instance().currentDialog());
    AppPresenter::instance().currentDialog()->answer(true);
    // The list empties first and the selection mode ends with it. The backend is checked
    // separately, since in local mode the deletes reach it later.
    ASSERT_TRUE(waitUntil([&] { return tab->filteredEntries().isEmpty() && !tab->isSelectionMode(); }));
    EXPECT_TRUE(waitUntil([&] { return backendIds().isEmpty(); }, 15000)) << "the deletes reached the backend";
}

// The parameter decides the name suffix, so a failure shows at once which storage mode it belongs
// to.
INSTANTIATE_TEST_SUITE_P(Modes, TransactionsEndToEndTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "LocalFirst" : "OnlineOnly");
                         });
