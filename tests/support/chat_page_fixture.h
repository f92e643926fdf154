#pragma once

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <gtest/gtest.h>
#include <memory>

#include "backend_http.h"
#include "app_pages/transactions/add_transaction_chat_mode/add_transaction_chat_mode_widget_state.h"
#include "app_state.h"
#include "backend/supabase/database/tables/categorisation_rule.h"
#include "backend/supabase/database/tables/category.h"
#include "backend/supabase/database/tables/chat_history.h"
#include "backend/supabase/database/tables/chat_history_with_input_view.h"
#include "backend/supabase/database/tables/input.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "backend/supabase/database/tables/wallet.h"
#include "demo_backend_fixture.h"
#include "event_loop.h"
#include "kivo/presenter/app_presenter.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/analytics/dovra_analytics.h"
#include "platform/build_settings/build_settings.h"
#include "platform/preferences/preferences_store.h"
#include "services/connectivity/connectivity_service.h"
#include "services/connectivity/internet_checker.h"
#include "services/connectivity/network_interface_watcher.h"

// Interface and internet state cannot be changed on this machine: the test says them.
class ScriptedInterfaces : public NetworkInterfaceWatcher {
public:
    explicit ScriptedInterfaces(bool up) : up_(up) {}
    QCoro::Task<InterfaceKinds> currentKinds() override {
        co_return up_ ? InterfaceKinds{InterfaceKind::Wifi} : InterfaceKinds{InterfaceKind::None};
    }
    Stream<InterfaceKinds> changes() const override { return changes_.stream(); }

private:
    bool up_;
    StreamController<InterfaceKinds> changes_;
};

class ScriptedInternet : public InternetChecker {
public:
    explicit ScriptedInternet(bool reachable) : reachable_(reachable) {}
    QCoro::Task<bool> hasInternetAccess() override { co_return reachable_; }
    Stream<bool> statusChanges() const override { return changes_.stream(); }

private:
    bool reachable_;
    StreamController<bool> changes_;
};

// The chat page state against a real dovra-backend with its demo user signed in, in a
// wallet with Food (subcategories Coffee and Lunch), Transport and Personal care.
class ChatPageTest : public DemoBackendTest {
protected:
    static constexpr const char* kParsePath = "/functions/v1/add-transaction-current-v2";

    void SetUp() override {
        DemoBackendTest::SetUp();
        if (HasFatalFailure()) return;
        // The build carries a product analytics key (analytics are turned on below).
        BuildSettings settings = BuildSettings::instance();
        settings.analyticsKey = QStringLiteral("phc_") + QString(44, QLatin1Char('a'));
        BuildSettings::install(settings);

        AppPresenter::install(new AppPresenter(nullptr));
        setConnection(true, true);
        // Product analytics on, so the input mode of each saved entry can be read back.
        AnalyticsSink::install(std::make_unique<AnalyticsSink>(QDir(root()).filePath("analytics.jsonl")));
        PreferencesStore::instance().setBool(QStringLiteral("ph_in_sample"), true);
        DovraAnalytics::resetForTesting();
        runTask(DovraAnalytics::init());

        walletId = runTask(WalletTable().queryRows([](PostgrestQuery q) { return q; })).first().id();
        useWallet(walletId);
        for (const CategoryRow& row : runTask(CategoryTable().queryRows([](PostgrestQuery q) { return q; })))
            categoryIds.insert(row.title().value_or(QString()), row.id());
        categoryIds.insert("Personal care", insertCategory(walletId, "Personal care", "Expense"));
        subcategoryIds.insert("Coffee", ensureSubcategory(categoryIds.value("Food"), "Coffee"));
        subcategoryIds.insert("Lunch", ensureSubcategory(categoryIds.value("Food"), "Lunch"));
        // Food holds just those two, as the parser lines the tests expect.
        runTask(SubcategoryTable().delete_([&](PostgrestQuery q) {
            return q.eq("category_id", categoryIds.value("Food")).neq("title", "Coffee").neq("title", "Lunch");
        }));
    }

    void TearDown() override {
        page.reset();
        DovraAnalytics::resetForTesting();
        AnalyticsSink::install(nullptr);
        ConnectivityService::install(nullptr);
        AppPresenter::install(nullptr);
        DemoBackendTest::TearDown();
    }

    void setConnection(bool interfaceUp, bool internet) {
        ConnectivityService::install(std::make_unique<ConnectivityService>(
            std::make_unique<ScriptedInterfaces>(interfaceUp), std::make_unique<ScriptedInternet>(internet)));
        ASSERT_TRUE(waitUntil([&] {
            return ConnectivityService::instance().hasNetworkInterface() == interfaceUp &&
                   ConnectivityService::instance().isConnected() == internet;
        }));
    }

    void useWallet(qint64 id, const QString& name = QStringLiteral("Main wallet")) {
        CurrentWalletStruct current;
        current.id = id;
        current.name = name;
        current.currency = CurrentWalletStruct::defaultCurrency();
        FFAppState::instance().setCurrentWallet(current);
    }

    qint64 insertCategory(qint64 wallet, const QString& title, const QString& type) {
        return runTask(CategoryTable().insert(
                           QJsonObject{{"title", title}, {"type", type}, {"user_id", userId}, {"wallet_id", wallet}}))
            .id();
    }
    // The category's subcategory of that title: the demo user's own, else a new one.
    qint64 ensureSubcategory(qint64 categoryId, const QString& title) {
        const auto existing = runTask(SubcategoryTable().queryRows(
            [&](PostgrestQuery q) { return q.eq("category_id", categoryId).eq("title", title); }));
        return existing.isEmpty() ? insertSubcategory(categoryId, title) : existing.first().id();
    }

    qint64 insertSubcategory(qint64 categoryId, const QString& title) {
        return runTask(SubcategoryTable().insert(QJsonObject{
                           {"title", title}, {"category_id", categoryId}, {"user_id", userId}, {"wallet_id", walletId}}))
            .id();
    }

    // Opens the page and waits for its start-up loads.
    AddTransactionChatModeWidgetState& openPage(const std::function<void(AddTransactionChatModeWidgetState&)>& before = {}) {
        page = std::make_unique<AddTransactionChatModeWidgetState>();
        page->timings.greetingDelayMs = 10;
        if (before) before(*page);
        page->initState();
        EXPECT_TRUE(waitUntil([&] { return page->initialLoadDone(); }, 15000));
        return *page;
    }

    void send(const QString& text) {
        page->setMessageText(text);
        runTask(page->sendTypedMessage(), 40000);
    }

    // The backend answers the next parse request with the status and body.
    void scriptParse(int status, const QJsonValue& body, int delayMs = 0, const QString& contentType = {}) {
        QJsonObject fault{{"path", kParsePath}, {"status", status}, {"times", 1}, {"body", body}};
        if (delayMs) fault.insert("delay_ms", delayMs);
        if (!contentType.isEmpty()) fault.insert("content_type", contentType);
        BackendHttp http(backend);
        const HttpResult result = http.admin("POST", QStringLiteral("/admin/v1/faults"), fault, kAdminToken);
        ASSERT_EQ(result.status / 100, 2) << result.body.toStdString();
    }

    // How the next agent calls space their events (see dovra-backend's agent pacing).
    void paceAgent(const QJsonObject& plan) {
        BackendHttp http(backend);
        const HttpResult result = http.admin("POST", QStringLiteral("/admin/v1/agent-pacing"), plan, kAdminToken);
        ASSERT_EQ(result.status, 204) << result.body.toStdString();
    }

    QList<InputRow> inputRows() {
        return runTask(InputTable().queryRows([](PostgrestQuery q) { return q.order(QStringLiteral("id"), true); }));
    }
    QList<InputRow> inputsCreatedSince(qint64 lastSeedId) {
        QList<InputRow> rows;
        for (const InputRow& r : inputRows())
            if (r.id() > lastSeedId) rows << r;
        return rows;
    }
    qint64 lastInputId() {
        const QList<InputRow> rows = inputRows();
        return rows.isEmpty() ? 0 : rows.last().id();
    }
    // The chats' messages; the seed's messages outside any wallet belong to no chat.
    QList<ChatHistoryRow> chatHistory() {
        return runTask(ChatHistoryTable().queryRows([](PostgrestQuery q) {
            return q.not_(QStringLiteral("wallet_id"), QStringLiteral("is"), QJsonValue()).order(QStringLiteral("id"), true);
        }));
    }
    // What the chat list would show: the wallet's rows joined with their entries.
    void refreshChatRows() {
        const qint64 wallet = FFAppState::instance().currentWalletId();
        page->chatRows = runTask(ChatHistoryWithInputViewTable().queryRows([wallet](PostgrestQuery q) {
            return q.eq(QStringLiteral("wallet_id"), wallet).order(QStringLiteral("created_at"), true);
        }));
    }
    // The row of a chat id as the list shows it: from the overlay, or from the fetch
    // that confirmed it.
    QJsonObject shown(qint64 chatId) {
        const auto& rows = page->localChatRows();
        if (rows.contains(chatId)) return rows.value(chatId).row.data();
        for (const ChatHistoryWithInputViewRow& row : page->chatRows)
            if (row.data().value(QStringLiteral("id")).toInteger() == chatId) return row.data();
        return QJsonObject();
    }
    // The input modes of the entries saved since the test began, in order.
    QStringList savedInputModes() {
        QStringList modes;
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Product))
            if (r.name == u"transaction_added") modes << r.parameters.value("input_mode").toString();
        return modes;
    }

    qint64 walletId = 0;
    QHash<QString, qint64> categoryIds;
    QHash<QString, qint64> subcategoryIds;
    std::unique_ptr<AddTransactionChatModeWidgetState> page;
};
