/*
 * Runs the import of bank postings from the transactions tab and compares the message shown, the
 * rows stored in the backend and the last_sync mark on the wallet's finverse row. The tests call
 * link() before they open the tab, because the import block they wait for belongs to a linked
 * wallet. importNow() waits until the upload queue is empty, so the backend can be queried right
 * after it. Faults injected into the worker or into the PATCH of the link show what a broken run
 * leaves behind and how the next run continues from there.
 */
#include <QFile>
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/transactions/transaction/transaction_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/bank_data_import_strings.h"
#include "list_page_fixture.h"
#include "platform/preferences/preferences_store.h"

namespace {

const QString kTabUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/transactions/transaction/TransactionWidget.qml");
const QString kHarnessUrl = QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml");

// A wallet linked to an account at the backend's bank-data stand-in, the app given the
// stand-in's client credentials, and the transactions tab on that wallet.
class BankDataImportTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from that function. Without
        // this check the lines below would go on with a fixture that is half set up.
        if (IsSkipped() || HasFatalFailure()) return;
        PreferencesStore::install(std::make_unique<PreferencesStore>(QDir(root()).filePath("prefs.json")));
        BuildSettings settings = BuildSettings::instance();
        settings.bankData.clientId = credential(".bank-data-client-id");
        settings.bankData.clientSecret = credential(".bank-data-client-secret");
        BuildSettings::install(settings);
        // Imported rows are written locally first; the sync client uploads them.
        runTask(PowerSyncService::instance().connect());
        // The tab shows the current month because postings() counts back from today. On the 2nd of
        // a month some postings fall in the month before; the row counts still hold, since
        // importedRows() filters by wallet and not by date.
        selectMonth(QDate::currentDate().year(), QDate::currentDate().month(), {wallet});
    }
    void TearDown() override {
        PreferencesStore::install(nullptr);
        ListPageTest::TearDown();
    }

    QString credential(const char* suffix) const {
        // The file name is the backend's database path plus the suffix, so the credentials belong
        // to the backend of this very test. trimmed() keeps a line end in the file from becoming
        // part of the credential.
        QFile f(backend.databasePath() + QLatin1String(suffix));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return QString::fromLatin1(f.readAll().trimmed());
    }

    // `count` postings "p<N>" spread over the last `days` days, today first.
    static QJsonArray postings(int count, int firstNumber = 1, int days = 5) {
        QJsonArray list;
        for (int i = 0; i < count; ++i) {
            const int n = firstNumber + i;
            // Amounts are negative: p1 is -1.5 and p25 is -25.5. The date repeats every `days`
            // postings, so with 5 days the sixth one (i = 5) is dated today again and 25 postings
            // make five per day.
            list.append(QJsonObject{{"transaction_id", QStringLiteral("p%1").arg(n)},
                                    {"description", QStringLiteral("Food stall %1").arg(n)},
                                    {"amount", QJsonObject{{"value", -(n + 0.5)}, {"currency", "USD"}}},
                                    {"posted_date", QDate::currentDate().addDays(-(i % days)).toString(Qt::ISODate)}});
        }
        return list;
    }

    // The login at the stand-in and the wallet's finverse row; gives the refresh token.
    QString link(const QJsonArray& bankPostings) {
        // The login is created with the admin token, but the finverse row below is posted with the
        // access token of the signed-in user. The refresh token in the reply ties the two
        // together.
        const HttpResult login = http->admin("POST", QStringLiteral("/admin/v1/bank-data/logins"),
                                             {{"account_id", "acc-1"}, {"postings", bankPostings}}, kAdminToken);
        EXPECT_EQ(login.status, 200) << login.body.constData();
        const QString refresh = QJsonDocument::fromJson(login.body).object().value("refresh_token").toString();
        const HttpResult row = http->post(QStringLiteral("/rest/v1/finverse"),
                                          {{"wallet_id", wallet}, {"account_id", "acc-1"}, {"account_name", "Everyday"},
                                           {"login_identity_refresh_token", refresh}},
                                          client->currentSession()->accessToken);
        EXPECT_EQ(row.status, 201) << row.body.constData();
        return refresh;
    }
    void addPostings(const QJsonArray& more) {
        const HttpResult r = http->admin("POST", QStringLiteral("/admin/v1/bank-data/postings"),
                                         {{"account_id", "acc-1"}, {"postings", more}}, kAdminToken);
        EXPECT_EQ(r.status, 204) << r.body.constData();
    }

    QJsonObject finverseRow() { return backendRows(QStringLiteral("finverse?select=*")).first().toObject(); }
    QJsonArray importedRows() {
        return backendRows(QStringLiteral("input?select=item,amount,type,client_uuid&wallet_id=eq.%1").arg(wallet));
    }

    TransactionWidgetState* open() {
        auto* state = openPage<TransactionWidgetState>(kTabUrl);
        EXPECT_TRUE(state);
        // The block may take a while to appear after the page has loaded; a test that started an
        // import earlier would race with that.
        EXPECT_TRUE(waitUntil([&] { return state->bankData()->visible(); }, 10000));
        return state;
    }

    // Runs the block's import to its end; gives the message it showed.
    QString importNow(TransactionWidgetState* state) {
        // Runs the import task directly instead of tapping the button, so it ends when the task
        // does. The screenshot test goes through the button.
        runTask(state->bankData()->_importBankTransactions());
        EXPECT_TRUE(waitUntil([] { return AppPresenter::instance().currentView() == nullptr; }, 2000))
            << "the importing dialog stayed open";
        // The rows were written locally first: the backend has them once uploaded.
        EXPECT_TRUE(waitUntil([&] { return queued() == 0; }, 10000));
        return AppPresenter::instance().toastMessage();
    }
};

}  // namespace

TEST_F(BankDataImportTest, PostingsOverTwoPagesComeInOnceAsImportRows) {
    link(postings(25));
    TransactionWidgetState* state = open();
    EXPECT_EQ(state->bankData()->accountName(), QStringLiteral("Everyday"));
    EXPECT_EQ(state->bankData()->lastSyncText(), QStringLiteral("00:00"));

    EXPECT_EQ(importNow(state), QStringLiteral("You have imported your last 25 transactions."));
    const QJsonArray rows = importedRows();
    ASSERT_EQ(rows.size(), 25);
    // Distinct descriptions prove more than the row count: 25 rows could also be one page imported
    // twice.
    QSet<QString> items;
    for (const QJsonValue& r : rows) {
        items.insert(r.toObject().value("item").toString());
        EXPECT_GT(r.toObject().value("amount").toDouble(), 0);  // stored without sign
        EXPECT_EQ(r.toObject().value("type").toString(), QStringLiteral("Expense"));
    }
    EXPECT_EQ(items.size(), 25);
    EXPECT_TRUE(state->bankData()->lastSync().has_value());
    EXPECT_NE(state->bankData()->lastSyncText(), QStringLiteral("00:00"));
    EXPECT_FALSE(finverseRow().value("last_sync").isNull());

    // The same postings are still at the bank, so this run has to recognise all 25 as already
    // imported.
    EXPECT_EQ(importNow(state), QStringLiteral("There are no new transactions to import."));
    EXPECT_EQ(importedRows().size(), 25);

    // A posting of today that shows up later still comes in, once.
    addPostings(postings(1, 26));
    // Posting p26 has the same date as the mark just stored. An import that took only days after
    // the mark would miss it, and one that took the whole day again without comparing would add
    // the others twice.
    EXPECT_EQ(importNow(state), QStringLiteral("You have imported your last 1 transactions."));
    EXPECT_EQ(importNow(state), QStringLiteral("There are no new transactions to import."));
    EXPECT_EQ(importedRows().size(), 26);
}

TEST_F(BankDataImportTest, RefusedCallsLeaveTheMarkAndSaySo) {
    const QString refresh = link(postings(3));
    TransactionWidgetState* state = open();
    // Kept to be put back later: installing settings replaces them as a whole, so the wrong secret
    // stays in force until then.
    const BuildSettings good = BuildSettings::instance();
    BuildSettings wrongSecret = good;
    wrongSecret.bankData.clientSecret = QStringLiteral("wrong-secret");
    BuildSettings::install(wrongSecret);

    EXPECT_EQ(importNow(state), QStringLiteral("Your bank could not be reached. Please try again later."));
    QJsonObject row = finverseRow();
    EXPECT_TRUE(row.value("last_sync").isNull());
    // The sign-in itself was refused, so no new refresh token was handed out and the stored one
    // must still be the one from link().
    EXPECT_EQ(row.value("login_identity_refresh_token").toString(), refresh);
    EXPECT_TRUE(importedRows().isEmpty());
    EXPECT_FALSE(state->bankData()->importing());

    // The worker refuses: the server-error text, no row, the mark as it was; the bank's
    // rotated refresh token is kept, so the next run can still sign in.
    BuildSettings::install(good);
    // The fault hits one call only, so the last import of this test gets through without clearing
    // it.
    injectFault({{"path", "/parse-worker/"}, {"status", 500}, {"times", 1}});
    EXPECT_EQ(importNow(state), QStringLiteral("Server error. Please contact us at support@dovra.app."));
    row = finverseRow();
    EXPECT_TRUE(row.value("last_sync").isNull());
    // Here the sign-in succeeded before the worker failed. Had the old token stayed in the row,
    // the rotation would have been lost.
    EXPECT_NE(row.value("login_identity_refresh_token").toString(), refresh);
    EXPECT_TRUE(importedRows().isEmpty());
    EXPECT_EQ(importNow(state), QStringLiteral("You have imported your last 3 transactions."));
}

TEST_F(BankDataImportTest, AFailedMarkAfterTheInsertsWritesNothingTwiceOnTheNextRun) {
    link(postings(4));
    TransactionWidgetState* state = open();
    // The second change of the link is the mark (the first stores the rotated token).
    injectFault({{"path", "/rest/v1/finverse"}, {"method", "PATCH"}, {"status", 500}, {"skip", 1}, {"times", 1}});
    // With skip 1 and times 1 the first PATCH passes, the second gets the 500 and later ones pass
    // again. The run therefore fails after its rows are written.
    EXPECT_EQ(importNow(state),
              QStringLiteral("The import stopped before it was done. Please try again; nothing will be added twice."));
    // Asks the app's own repository, not the backend: all 4 rows are there although the run
    // reported a stop.
    EXPECT_EQ(runTask(RepositoryRegistry::instance().input().queryRows(
                          [this](PostgrestQuery q) { return q.eq(QStringLiteral("wallet_id"), wallet); }))
                  .size(),
              4);
    EXPECT_TRUE(finverseRow().value("last_sync").isNull());

    // The mark is still empty, so the run takes all 4 postings again and reports 4, while the row
    // count below stays at 4 instead of going to 8.
    EXPECT_EQ(importNow(state), QStringLiteral("You have imported your last 4 transactions."));
    EXPECT_EQ(importedRows().size(), 4);
    EXPECT_FALSE(finverseRow().value("last_sync").isNull());
    EXPECT_EQ(importNow(state), QStringLiteral("There are no new transactions to import."));
}

// The tab as the app shows it, the presenter over it: the block, the importing dialog
// (which a tap beside it does not close) and the done message.
TEST_F(BankDataImportTest, ScreenshotsOfTheBlockTheDialogAndTheMessage) {
    link(postings(3));
    struct Shot { const char* language; bool dark; int newPostings; };
    // The first shot adds nothing and imports the 3 postings from link(). The second adds p100 and
    // p101, both dated today because days is 1, and imports just those 2.
    for (const Shot& shot : {Shot{"en", false, 0}, Shot{"id", true, 2}}) {
        SCOPED_TRACE(shot.language);
        // The presenter outlives the page, so an old message would otherwise show in the new
        // pictures.
        AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());  // the last shot's message
        addPostings(postings(shot.newPostings, 100, 1));
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(shot.language));
        KivoTheme::instance().setMode(shot.dark ? KivoTheme::Dark : KivoTheme::Light);
        page = std::make_unique<QmlTestHelper>();
        ASSERT_TRUE(page->load(kHarnessUrl, {{"pageUrl", kTabUrl}})) << page->errors().toStdString();
        QQuickItem* tab = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (tab = page->findShown("transactionPage")) != nullptr; }));
        auto* state = tab->property("pageState").value<TransactionWidgetState*>();
        ASSERT_TRUE(waitUntil([&] { return state->bankData()->visible(); }, 10000));
        screenshot(QStringLiteral("bank_data_block_%1.png").arg(shot.language));

        // The parser is slow this once, so the dialog is seen.
        injectFault({{"path", "/parse-worker/"}, {"delay_ms", 3000}, {"times", 1}});
        page->click(page->findShown("bankDataImportButton"));
        ASSERT_TRUE(waitUntil([&] { return page->findShown("importingBankDialog") != nullptr; }));
        // The point lies near the left edge of the window, beside the dialog. The slowed parser
        // keeps the import running while the tap is checked.
        QTest::mouseClick(page->window(), Qt::LeftButton, {}, QPoint(4, 200));
        EXPECT_TRUE(state->bankData()->importing());
        screenshot(QStringLiteral("importing_bank_dialog_%1.png").arg(shot.language));
        EXPECT_NE(page->findShown("importingBankDialog"), nullptr) << "a tap beside the dialog closed it";

        ASSERT_TRUE(waitUntil([&] { return !state->bankData()->importing(); }, 15000));
        EXPECT_TRUE(waitUntil([&] { return page->findShown("importingBankDialog") == nullptr; }));
        page->settle(400);
        // With 0 new postings the count falls back to the 3 from link(). The text comes from the
        // string function because the second shot is not in English.
        EXPECT_EQ(AppPresenter::instance().toastMessage(),
                  BankDataImportStrings::importedLast(shot.newPostings ? shot.newPostings : 3));
        screenshot(QStringLiteral("bank_data_import_done_%1.png").arg(shot.language));
    }
    // Language and theme are held by singletons, so the last shot's choice would carry over into
    // later tests.
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    KivoTheme::instance().setMode(KivoTheme::Light);
}
