#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QUrlQuery>
#include <cstdio>
#include <memory>

#include "sync_backend_fixture.h"
#include "app_state.h"
#include "startup/route_table.h"
#include "kivo/nav/navigator_key.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/widgets/haptic_feedback.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "repositories/category_repository.h"
#include "repositories/goal_repository.h"
#include "repositories/input_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"

// A real dovra-backend and the signed-in user's local database (the transactions read
// locally), a wallet with two categories, the app state on May 2025 of that wallet, and
// the app's router; pages are loaded offscreen.
class ListPageTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped()) return;
        AppPresenter::install(nullptr);
        HapticFeedback::instance().resetCounts();
        notifier.update(SignInState::user(userId));
        router = createRouter(notifier);
        appNavigatorKey().attach(router.get());
        QCoreApplication::processEvents();

        wallet = newWallet("Main", "USD", "$");
        food = newCategory(wallet, "Food", "Expense");
        salary = newCategory(wallet, "Salary", "Income");
        selectMonth(2025, 5, {wallet});
    }

    void TearDown() override {
        page.reset();
        appNavigatorKey().detach();
        router.reset();
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }

    RepositoryRegistry& repos() { return RepositoryRegistry::instance(); }

    qint64 newWallet(const QString& name, const QString& code, const QString& symbol) {
        return runTask(repos().wallet().insert(
                           {{"name", name}, {"user_id", userId}, {"currency_code", code}, {"currency_symbol", symbol}}))
            .id();
    }
    qint64 newCategory(qint64 walletId, const QString& title, const QString& type) {
        return runTask(repos().category().insert(
                           {{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", walletId}}))
            .id();
    }
    // A wallet another user owns and has the signed-in user join as a plain member.
    qint64 walletOfAnotherOwner(const QString& name) {
        const TestUser owner = http->signUp(email("bob"));
        const qint64 shared = http->insert("wallet", {{"name", name}, {"user_id", owner.id}}, owner).value("id").toInteger();
        const HttpResult joined = joinWalletByInvite(*http, shared, owner, user());
        EXPECT_EQ(joined.status, 201) << joined.body.constData();
        return shared;
    }
    // A transaction on the backend, mirrored into the local copy.
    qint64 addEntry(const QString& item, double amount, const QString& date, qint64 category, qint64 walletId = 0,
                    const QString& type = "Expense") {
        return runTask(repos().input().insertConfirmed({{"item", item},
                                                             {"amount", amount},
                                                             {"date", date},
                                                             {"type", type},
                                                             {"category_id", category},
                                                             {"wallet_id", walletId ? walletId : wallet},
                                                             {"user_id", userId}}))
            .id();
    }
    // Both legs of a transfer, each naming the other.
    std::pair<qint64, qint64> addTransfer(qint64 from, qint64 to, double amount, const QString& date) {
        auto leg = [&](qint64 walletId) {
            return runTask(repos().input().insertConfirmed(
                               {{"item", "Move"}, {"amount", amount}, {"date", date}, {"type", "Transfer"},
                                {"wallet_id", walletId}, {"source_wallet_id", from}, {"destination_wallet_id", to},
                                {"user_id", userId}}))
                .id();
        };
        const qint64 out = leg(from);
        const qint64 in = leg(to);
        runTask(repos().input().updateConfirmedByServerId(out, {{"linking_transfer_id", in}}));
        runTask(repos().input().updateConfirmedByServerId(in, {{"linking_transfer_id", out}}));
        return {out, in};
    }

    // A leg out of the main wallet into the record that `linkColumn` names, on the
    // backend and mirrored into the local copy.
    qint64 addLeg(const QString& type, const QString& linkColumn, qint64 record, const QString& date,
                  const QJsonObject& extra = {}) {
        QJsonObject row{{"item", type},          {"amount", 20.0},  {"date", date},          {"type", type},
                        {linkColumn, record},    {"wallet_id", wallet}, {"source_wallet_id", wallet},
                        {"user_id", userId}};
        for (auto it = extra.begin(); it != extra.end(); ++it) row.insert(it.key(), it.value());
        return runTask(repos().input().insertConfirmed(row)).id();
    }
    // The user's one-off goal "Bike", debt "Car" and challenge "No takeaway", with a
    // leg into each on `date`.
    struct LinkedRecords {
        qint64 goal = 0;
        qint64 debt = 0;
        QString challenge;
        qint64 challengeSavings = 0;
    };
    LinkedRecords legsIntoLinkedRecords(const QString& date) {
        LinkedRecords r;
        r.goal = http->insert("savings", {{"title", "Bike"}, {"type", "one-off"}, {"achieve_amount", 300.0},
                                          {"achieve_date", "2025-09-30T00:00:00"}, {"user_id", userId}},
                              user()).value("id").toInteger();
        r.debt = http->insert("debt", {{"title", "Car"}, {"achieve_amount", 900.0}, {"user_id", userId}}, user())
                     .value("id").toInteger();
        r.challenge = runTask(repos().goals().createChallenge({{"title", "No takeaway"}, {"achieve_amount", 500.0}}));
        r.challengeSavings = backendRows("challenge_members?challenge_id=eq." + r.challenge)
                                 .first().toObject().value("savings_id").toInteger();
        addLeg("Savings", "linking_savings_id", r.goal, date);
        addLeg("Debt", "linking_debt_id", r.debt, date);
        addLeg("Challenge", "linking_savings_id", r.challengeSavings, date, {{"challenge_id", r.challenge}});
        return r;
    }
    // Transactions read from the backend from now on; the other synced tables stay local.
    void readTransactionsFromBackend() { setLocalFirst(QStringLiteral("wallet,category,subcategory,profile")); }
    // A JSON parameter of the page on top of the router.
    QJsonObject topParam(const QString& name) {
        const QString text = QUrlQuery(QUrl(router->top()->location())).queryItemValue(name, QUrl::FullyDecoded);
        return QJsonDocument::fromJson(text.toUtf8()).object();
    }

    void selectMonth(int year, int month, const QList<qint64>& wallets) {
        FFAppState& s = FFAppState::instance();
        s.setHomePageSelectedStats(3);
        s.setSelectedMonthState(QDateTime(QDate(year, month, 1), QTime(0, 0)));
        s.setCurrentWalletIdList(wallets);
        CurrentWalletStruct current;
        current.id = wallets.value(0);
        current.name = QStringLiteral("Main");
        s.setCurrentWallet(current);
    }

    // Saves what the page shows under the test output folder and prints the path.
    void screenshot(const QString& name) {
        page->settle(1200);  // the page-load animations end
        const QString path = testScreenshotPath(name);
        ASSERT_TRUE(page->saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    // The signed-in user as the HTTP helper takes them.
    TestUser user() { return {userId, client->currentSession()->accessToken, {}}; }
    int backendCount(const QString& pathAndQuery) { return int(backendRows(pathAndQuery).size()); }

    // Loads the page offscreen and gives its state (the root's "pageState").
    template <typename State>
    State* openPage(const QString& url, const QVariantMap& properties = {}) {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(url, properties)) << page->errors().toStdString();
        if (!page->root()) return nullptr;
        return page->root()->property("pageState").template value<State*>();
    }

    // The backend ids of the user's input rows that remain.
    QList<qint64> backendIds() {
        QList<qint64> ids;
        for (const QJsonValue& row : backendRows(QStringLiteral("input?select=id&order=id")))
            ids.append(row.toObject().value("id").toInteger());
        return ids;
    }

    AppStateNotifier notifier;
    std::unique_ptr<AppRouter> router;
    std::unique_ptr<QmlTestHelper> page;
    qint64 wallet = 0, food = 0, salary = 0;
};
