/*
 * Runs the add and edit forms with the input rows kept in the local database. An entry is added by
 * the form and read back by SQL, and that same local row is then handed to the edit page to be
 * deleted. The backend's row count is compared before and after the delete to show that the forms
 * themselves wrote only locally.
 */
#include "local_input_forms_fixture.h"

#include "backend/schema/structs/category_data_struct.h"
#include "services/powersync/power_sync_service.h"

namespace {

const QString kAddPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/add_transaction_manual/AddTransactionManualWidget.qml");
const QString kEditPage = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/edit_transaction/EditTransactionWidget.qml");

// Only "input" is local here, so the local view has no category columns to edit
// against; the edit save is covered on the backend path.
class LocalFormsTest : public LocalInputFormsTest {
protected:
    void SetUp() override {
        LocalInputFormsTest::SetUp();
        // A fatal assertion in the base setup only leaves that function, so it is checked here
        // before the wallet is used.
        if (HasFatalFailure()) return;
        useWallet(walletId, QStringLiteral("USD"), QStringLiteral("$"));
    }
    SqlRows localRows(const QString& item) {
        return runTask(PowerSyncService::instance().db().getAll(
            QStringLiteral("SELECT * FROM input_view WHERE item = ?"), {item}));
    }
    // The spy is made before the press, so a close during the save is counted. The notice and
    // toast are read only if the check fails.
    void save(bool expectClosed) {
        QSignalSpy closed(formState, SIGNAL(closed()));
        pressSave();
        EXPECT_EQ(closed.count() > 0, expectClosed) << takeNotice().toStdString()
                                                    << AppPresenter::instance().toastMessage().toStdString();
    }
};

}  // namespace

TEST_F(LocalFormsTest, AddAndDeleteWorkOnTheLocalCopy) {
    // The category is passed in as a page parameter, so the form needs no choice from the category
    // sheet.
    CategoryDataStruct food;
    food.title = QStringLiteral("Food");
    food.id = categoryIds.value(QStringLiteral("Food"));
    food.type = QStringLiteral("Expense");
    openPage(kAddPage, {{"category", food.serialize()}});
    typeInto(QStringLiteral("itemFieldInput"), QStringLiteral("Bakery"));
    typeInto(QStringLiteral("commaTextField"), QStringLiteral("3.2"));
    save(true);
    // Taken after the add, as the baseline for the last check.
    const int onBackend = inputRows().size();
    SqlRows rows = localRows(QStringLiteral("Bakery"));
    ASSERT_EQ(rows.size(), 1) << "the new row is in the local database at once";
    EXPECT_DOUBLE_EQ(rows.first()["amount"].toDouble(), 3.2);
    EXPECT_EQ(rows.first()["wallet_id"].toInteger(), walletId);
    const QString uuid = rows.first()["client_uuid"].toString();
    ASSERT_FALSE(uuid.isEmpty());

    // The local row has no backend id yet: the delete addresses it by its client uuid.
    openPage(kEditPage, {{"transaction", rows.first().toVariantMap()}});
    // A new spy is needed because the edit page has a form state of its own.
    QSignalSpy closed(formState, SIGNAL(closed()));
    tap(QStringLiteral("deleteButton"));
    tap(QStringLiteral("confirmDeleteConfirm"));
    ASSERT_TRUE(waitUntil([&] { return closed.count() > 0; }, 5000));
    EXPECT_TRUE(localRows(QStringLiteral("Bakery")).isEmpty());
    EXPECT_EQ(inputRows().size(), onBackend) << "nothing went to the backend directly";
}
