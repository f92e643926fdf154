#include <QFile>
#include <gtest/gtest.h>

#include "analytics_watch.h"
#include "app_state.h"
#include "backend/supabase/database/supa_serialize.h"
#include "component/common/alert_information/alert_information_dialog.h"
#include "component/import/alert_confirm_import/alert_confirm_import_model.h"
#include "component/import/import_model.h"
#include "component/import/importing_csv/importing_csv_model.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/util/async.h"
#include "product_analytics.h"
#include "repositories/category_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/subcategory_repository.h"
#include "repositories/wallet_repository.h"
#include "services/csv_transfer/csv_export.h"
#include "sync_backend_fixture.h"

namespace {

// The import sheet's state against a real backend: a wallet with Food (with its
// subcategory Lunch) and Salary; files are picked through the presenter's file pick,
// which the test answers, and so are the alerts and questions.
class ImportModelTest : public SyncBackendTest {
protected:
    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        AppPresenter::install(new AppPresenter(nullptr));
        wallet = makeWallet("Cash");
        model.setWalletId(wallet);
        QObject::connect(&model, &ImportModel::imported, [this] { ++imported; });
    }

    void TearDown() override {
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }

    qint64 makeWallet(const QString& name) {
        const qint64 id = runTask(repos().wallet().insert({{"name", name}, {"user_id", userId}})).id();
        food[id] = category(id, "Food", "Expense");
        category(id, "Salary", "Income");
        lunch[id] = runTask(repos().subcategory().insert({{"category_id", food[id]}, {"title", "Lunch"}, {"wallet_id", id}})).id();
        return id;
    }

    qint64 category(qint64 walletId, const QString& title, const QString& type) {
        return runTask(repos().category().insert(
                           {{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", walletId}}))
            .id();
    }

    QString file(const QString& name, const QByteArray& bytes) {
        const QString path = QDir(root()).filePath(name);
        QFile out(path);
        out.open(QIODevice::WriteOnly);
        out.write(bytes);
        return path;
    }

    // Presses "Import CSV" and answers the file pick with the file (empty: cancelled);
    // `done` turns true when the attempt has ended.
    void startImport(const QString& path) {
        done = false;
        startTask(runImport(), "[test]");
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().filePickOpen(); }, 15000));
        AppPresenter::instance().finishFilePick(path.isEmpty() ? QUrl() : QUrl::fromLocalFile(path));
    }

    // A member, not a lambda: the attempt outlives the call that starts it.
    QCoro::Task<void> runImport() {
        co_await model._confirmImport();
        done = true;
    }

    // The dialog the attempt shows now, of the expected kind.
    template <typename State>
    State* shown() {
        State* state = nullptr;
        waitUntil([&] {
            ViewDialogRequest* view = AppPresenter::instance().currentView();
            state = view ? qobject_cast<State*>(view->viewState()) : nullptr;
            return state != nullptr;
        }, 15000);
        return state;
    }

    QJsonArray walletRows(qint64 walletId) { return backendRows(QStringLiteral("input?wallet_id=eq.%1&order=id").arg(walletId)); }

    void expectOutcomeFieldsReset() {
        EXPECT_EQ(FFAppState::instance().importStatus(), QStringLiteral("IMPORT_ERROR"));
        EXPECT_EQ(FFAppState::instance().importMissingCategories(), QString());
        EXPECT_EQ(FFAppState::instance().importSkippedRows(), 0);
    }

    qint64 wallet = 0;
    QHash<qint64, qint64> food, lunch;
    ImportModel model;
    int imported = 0;  // sheet closes after a completed import
    bool done = false;
};

const QByteArray kHeader = "item,amount,date (dd/mm/yyyy),category_title,category_type,subcategory_title,note\n";

TEST_F(ImportModelTest, UnmatchedTitlesAskFirstThenTheMatchedRowsAreWrittenWithTheirDayAndTheSummary) {
    startImport(file("bank.csv", kHeader +
                                            "\"Coffee, big\",€ 4.50,05/03/2024,food,expense,lunch,  Morning \n"
                                            "Pay,-2500,2024-03-01T10:00:00,Salary,,,\n"
                                            "Train,3,05/03/2024,Travel,,,\n"
                                            "Tea,2,31/02/2024,Food,,,\n"));
    auto* question = shown<AlertConfirmImportModel>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->title(), QStringLiteral("Categories not found"));
    EXPECT_EQ(question->message(), QStringLiteral("Travel"));
    question->confirm();
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));

    const QJsonArray rows = walletRows(wallet);
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject coffee = rows[0].toObject();
    EXPECT_EQ(coffee.value("item").toString(), QStringLiteral("Coffee, big"));
    EXPECT_EQ(coffee.value("amount").toDouble(), 4.5);
    EXPECT_EQ(coffee.value("type").toString(), QStringLiteral("Expense"));
    EXPECT_EQ(coffee.value("category_id").toInteger(), food[wallet]);
    EXPECT_EQ(coffee.value("subcategory_id").toInteger(), lunch[wallet]);
    EXPECT_EQ(coffee.value("note").toString(), QStringLiteral("Morning"));
    EXPECT_EQ(coffee.value("message_in").toString(), QStringLiteral("Imported transaction"));
    EXPECT_EQ(coffee.value("message_out").toString(), QStringLiteral("Your transaction has been imported successfully!"));
    EXPECT_EQ(coffee.value("user_id").toString(), userId);
    EXPECT_FALSE(coffee.value("client_uuid").toString().isEmpty());
    // The day it happened, for both its date and its creation: local midnight.
    const QDateTime midnight(QDate(2024, 3, 5), QTime(0, 0));
    EXPECT_EQ(supaParseDateTime(coffee.value("date").toString()), midnight);
    EXPECT_EQ(supaParseDateTime(coffee.value("created_at").toString()), midnight);
    const QJsonObject pay = rows[1].toObject();
    EXPECT_EQ(pay.value("amount").toDouble(), 2500);
    EXPECT_EQ(pay.value("type").toString(), QStringLiteral("Income"));
    EXPECT_FALSE(pay.contains("subcategory_id") && !pay.value("subcategory_id").isNull());
    EXPECT_TRUE(pay.value("note").isNull() || pay.value("note").isUndefined());
    // Both are in the local copy too.
    EXPECT_EQ(runTask(db().getAll("SELECT id FROM input WHERE wallet_id = ?", {wallet})).size(), 2);

    EXPECT_EQ(imported, 1);
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              QStringLiteral("Your CSV file import has been completed. You have imported 2 transactions. "
                             "2 rows were skipped — check their date and category."));
    expectOutcomeFieldsReset();
    EXPECT_FALSE(model.busy());
}

// One sheet, one problem file after another: each attempt shows its own alert or
// question, writes nothing, leaves the sheet open and resets the outcome fields.
TEST_F(ImportModelTest, EveryOtherOutcomeEndsTheAttemptWithoutWriting) {
    QByteArray overLimit = kHeader;
    for (int i = 0; i < 1001; ++i) overLimit += "Tea,2,05/03/2024,Food,,,\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* title;  // the alert's or the question's; none when the pick is cancelled
        bool question;
    };
    const QList<Case> cases{
        {"unmatched.csv", kHeader + "Train,3,05/03/2024,Travel,,,\n", "Categories not found", true},
        {"empty.csv", kHeader + "\n\n", "Empty file", false},
        {"no_date.csv", "item,amount,date,category_title\nTea,2,05/03/2024,Food\n", "Import error", false},
        {"over.csv", overLimit, "Transaction data exceeded limit", true},
        {"cancelled", {}, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startImport(c.bytes.isEmpty() ? QString() : file(c.name, c.bytes));
        if (c.question) {
            auto* question = shown<AlertConfirmImportModel>();
            ASSERT_NE(question, nullptr);
            EXPECT_EQ(question->title(), QString::fromUtf8(c.title));
            question->cancel();
        } else if (c.title) {
            auto* alert = shown<AlertInformationDialogState>();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->title(), QString::fromUtf8(c.title));
            alert->close();
        }
        ASSERT_TRUE(waitUntil([&] { return done; }, 15000));
        expectOutcomeFieldsReset();
        EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    }
    EXPECT_TRUE(walletRows(wallet).isEmpty());
    EXPECT_EQ(imported, 0);
    EXPECT_TRUE(AppPresenter::instance().toastMessage().isEmpty());
}

// A write the backend refuses is passed over; the summary counts what was written and
// names what was not. The writing dialog shows the rows to write and cannot be dismissed.
TEST_F(ImportModelTest, FailedWritesAreNamedInTheSummary) {
    injectFault({{"path", "/rest/v1/input"}, {"method", "POST"}, {"status", 500}, {"skip", 1}, {"times", 1}});
    // The progress view closes by itself once the writes end, which on a busy machine can
    // come within one turn of a poll: what it showed is taken as it opens.
    struct Progress {
        bool shown = false;
        int rows = -1;
        bool dismissible = true;
    } writing;
    const QMetaObject::Connection watch =
        QObject::connect(&AppPresenter::instance(), &AppPresenter::currentViewChanged, [&writing] {
            ViewDialogRequest* view = AppPresenter::instance().currentView();
            auto* state = view ? qobject_cast<ImportingCSVModel*>(view->viewState()) : nullptr;
            if (state && !writing.shown) writing = {true, state->rowCount(), state->dismissible()};
        });
    startImport(file("three.csv", kHeader + "A,1,01/03/2024,Food,,,\nB,2,02/03/2024,Food,,,\nC,3,03/03/2024,Food,,,\n"));
    ASSERT_TRUE(waitUntil([&] { return writing.shown; }, 15000));
    QObject::disconnect(watch);
    EXPECT_EQ(writing.rows, 3);
    EXPECT_FALSE(writing.dismissible);
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    EXPECT_EQ(AppPresenter::instance().currentView(), nullptr);
    const QJsonArray rows = walletRows(wallet);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject().value("item").toString(), QStringLiteral("A"));
    EXPECT_EQ(rows[1].toObject().value("item").toString(), QStringLiteral("C"));
    EXPECT_EQ(AppPresenter::instance().toastMessage(),
              QStringLiteral("Your CSV file import has been completed. You have imported 2 transactions. "
                             "1 could not be saved."));
}

// Imported rows are the file's, not entries the user added: no "transaction_added".
TEST_F(ImportModelTest, ImportedRowsReportNoAddedEvent) {
    ProductAnalyticsOn analytics;
    AnalyticsWatch events;
    startImport(file("two.csv", kHeader + "A,1,01/03/2024,Food,,,\nB,2,02/03/2024,Salary,,,\n"));
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    ASSERT_EQ(walletRows(wallet).size(), 2);
    EXPECT_EQ(events.count(QStringLiteral("transaction_added"), AnalyticsChannel::Product), 0);
}

// A wallet's export, imported into another wallet with the same categories, gives the
// same transactions: texts with commas, quotes, line breaks, a formula sign and an
// emoji come back as written; amounts come back without their sign.
TEST_F(ImportModelTest, AnExportedWalletImportsIntoAnotherAsTheSameTransactions) {
    struct Entry {
        QString item;
        double amount;
        QString note;
    };
    const QList<Entry> entries{
        {"Lunch, taxi", 12.5, "said \"hi\""},
        {"two\nlines", -7.25, ""},
        {"=SUM(A1:A2)", 3, "@home"},
        {"🍕 pizza", 20, "-half"},
    };
    for (int i = 0; i < entries.size(); ++i) {
        QJsonObject row{{"item", entries[i].item}, {"amount", entries[i].amount}, {"wallet_id", wallet},
                        {"date", QStringLiteral("2024-03-0%1T18:30:00").arg(i + 1)}, {"category_id", food[wallet]},
                        {"subcategory_id", lunch[wallet]}, {"type", "Expense"}};
        if (!entries[i].note.isEmpty()) row.insert("note", entries[i].note);
        runTask(repos().input().insertConfirmed(row));
    }
    const QByteArray bytes = *supabaseToCSV(runTask(repos().input().queryWalletAllPages(wallet)));
    EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    EXPECT_EQ(bytes.count("\r\n"), entries.size());  // between rows only; the line break inside a cell is LF
    EXPECT_FALSE(bytes.endsWith("\n"));

    const qint64 other = makeWallet("Other");
    model.setWalletId(other);
    startImport(file("export.csv", bytes));
    ASSERT_TRUE(waitUntil([&] { return done; }, 20000));
    const QJsonArray rows = walletRows(other);
    ASSERT_EQ(rows.size(), entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const QJsonObject row = rows[i].toObject();
        SCOPED_TRACE(entries[i].item.toStdString());
        EXPECT_EQ(row.value("item").toString(), entries[i].item);
        EXPECT_EQ(row.value("amount").toDouble(), std::abs(entries[i].amount));
        EXPECT_EQ(row.value("note").toString(), entries[i].note);
        EXPECT_EQ(row.value("category_id").toInteger(), food[other]);
        EXPECT_EQ(row.value("subcategory_id").toInteger(), lunch[other]);
        EXPECT_EQ(supaParseDateTime(row.value("date").toString()), QDateTime(QDate(2024, 3, i + 1), QTime(0, 0)));
    }
}

}  // namespace
