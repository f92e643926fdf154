#pragma once

#include <QJsonArray>
#include <QSet>

#include "app_pages/budget/budget_form/budget_form_state.h"
#include "component/category/category_selection/category_selection_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/clock.h"
#include "list_page_fixture.h"
#include "platform/analytics/analytics_sink.h"
#include "platform/analytics/dovra_analytics.h"
#include "product_analytics.h"

// The budget pages on a real dovra-backend: the fixture's "Main" wallet (Food, Salary),
// a second dollar wallet "Card" with its own Food, and a euro wallet; the day is pinned
// to 20 May 2025 and product analytics is on, kept on this device.
class BudgetFormTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        if (IsSkipped()) return;
        Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 20), QTime(12, 0))));
        runTask(FFLocalizations::initialize());
        card = newWallet("Card", "USD", "$");
        cardFood = newCategory(card, "Food", "Expense");
        euro = newWallet("Euro", "EUR", "€");
        turnOnProductAnalytics();
    }
    void TearDown() override {
        DovraAnalytics::resetForTesting();
        Clock::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        ListPageTest::TearDown();
    }

    // The "feature_created" events of a feature so far.
    static int featureEvents(const QString& feature, const QString& method) {
        int n = 0;
        for (const AnalyticsRecord& r : AnalyticsSink::instance().records(AnalyticsChannel::Product))
            n += r.name == "feature_created" && r.parameters.value("feature") == feature &&
                 r.parameters.value("method") == method;
        return n;
    }

    QVariantList walletMaps() {
        QVariantList maps;
        for (const WalletWithMembersRow& w : runTask(repos().wallet().queryActiveWallets(userId)))
            maps.append(w.data().toVariantMap());
        return maps;
    }

    template <typename State>
    State* openPage(const QString& url, const QVariantMap& properties) {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(url, properties)) << page->errors().toStdString();
        if (!page->root()) return nullptr;
        return page->root()->property("pageState").value<State*>();
    }

    // Types into the page's amount field as a user would.
    void typeAmount(const QString& text) {
        QQuickItem* holder = page->find(QStringLiteral("amountField"));
        QQuickItem* input = nullptr;
        for (QQuickItem* child : holder ? holder->childItems() : QList<QQuickItem*>())
            if (child->objectName() == "commaTextField") input = child;
        ASSERT_NE(input, nullptr);
        input->forceActiveFocus();
        input->setProperty("text", QString());
        page->typeText(text);
        page->settle();
    }

    // "Add category" opens the picker sheet; the page has configured it by then.
    CategorySelectionWidgetState* openPicker() {
        page->click(QStringLiteral("addCategoryChip"));
        QObject* sheet = page->root()->findChild<QObject*>(QStringLiteral("categorySheet"));
        if (!sheet) return nullptr;
        CategorySelectionWidgetState* picker = nullptr;
        waitUntil([&] {
            picker = sheet->property("pickerState").value<CategorySelectionWidgetState*>();
            return picker && picker->budgetMode();
        });
        return picker;
    }
    // Picks the option titled so in the open picker (its coverage dialog left to the caller).
    static void pick(CategorySelectionWidgetState* picker, const QString& title) {
        const auto options = picker->visibleBudgetOptions();
        for (int i = 0; i < options.size(); ++i) {
            if (options[i].title() != title) continue;
            picker->tapTile(i);
            return;
        }
        ADD_FAILURE() << "no option " << title.toStdString();
    }

    // The values of one column of the user's rows of a relation, as a set.
    QSet<qint64> column(const QString& relation, const QString& name, const QString& filter = {}) {
        QSet<qint64> values;
        for (const QJsonValue& row : backendRows(relation + "?select=" + name + filter))
            values.insert(row.toObject().value(name).toInteger());
        return values;
    }
    int rowCount(const QString& relation, const QString& filter = {}) {
        return int(backendRows(relation + "?select=id" + filter).size());
    }
    qint64 newBudget(const QString& title, double amount, const QString& recurrence, const QList<qint64>& wallets,
                     const QList<qint64>& categories) {
        QJsonObject row{{"title", title}, {"amount", amount}, {"start_date", "2025-05-01T00:00:00"},
                        {"user_id", userId}, {"wallet_id", wallets.first()}};
        if (!recurrence.isEmpty()) row.insert("recurrence", recurrence);
        const qint64 id = insert("budget", row);
        for (qint64 w : wallets) insert("budget_wallet_links", {{"budget_id", id}, {"wallet_id", w}});
        for (qint64 c : categories) insert("budget_category_links", {{"budget_id", id}, {"category_id", c}});
        return id;
    }
    qint64 insert(const QString& relation, const QJsonObject& row) {
        return http->insert(relation, row, {userId, client->currentSession()->accessToken, {}}).value("id").toInteger();
    }

    qint64 card = 0, cardFood = 0, euro = 0;
};
