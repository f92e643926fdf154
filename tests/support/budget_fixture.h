/*
 * Seeds wallets, categories, budgets and entries over HTTP as the signed-in user, then loads the
 * budget page's QML over them. SetUp pins the clock before any page opens, so the budget periods
 * do not depend on the day the test runs. A test calls open() for the page state, picks a card's
 * map out of it by budget id, and can compare what the page did with the budget ids the backend
 * holds.
 */
#pragma once

#include <QTextDocument>

#include "app_pages/budget/budget/budget_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/util/clock.h"
#include "list_page_fixture.h"

// Budgets on a real dovra-backend: a spending budget over two wallets that
// is over its limit, one within its limit, and an income goal below target, on a pinned
// day (20 May 2025).
class BudgetPageTest : public ListPageTest {
protected:
    static constexpr const char* kUrl = "qrc:/qt/qml/Dovra/app_pages/budget/budget/BudgetWidget.qml";

    void SetUp() override {
        ListPageTest::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be checked again
        // here before anything is seeded.
        if (IsSkipped()) return;
        Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2025, 5, 20), QTime(12, 0))));
        runTask(FFLocalizations::initialize());
        card = newWallet("Card", "USD", "$");
        fun = newCategory(wallet, "Fun", "Expense");
        groceries = newBudget("Groceries", 100, "monthly", {wallet, card}, {food});
        outings = newBudget("Outings", 500, "weekly", {wallet}, {fun});
        pay = newBudget("Pay goal", 3000, "monthly", {wallet}, {salary});
        addEntry("Market", 60, "2025-05-10", food);
        // Paid from the second wallet: Groceries reaches 60 + 90 = 150 of 100 only when both
        // linked wallets are summed.
        addEntry("Deli", 90, "2025-05-19", food, card);
        // Falls in the month before the pinned day; counted by mistake, it would lift Groceries
        // from 150 to 650.
        addEntry("April market", 500, "2025-04-30", food);
        addEntry("Cinema", 120, "2025-05-20", fun);
        addEntry("Salary", 2500, "2025-05-02", salary, wallet, "Income");
    }
    void TearDown() override {
        // The installed clock is shared by the whole process and would otherwise stay pinned for
        // later tests.
        Clock::install(nullptr);
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
        ListPageTest::TearDown();
    }

    // The budget row goes in first because the link rows need its id. `wallets` must not be empty,
    // as its first element fills wallet_id.
    qint64 newBudget(const QString& title, double amount, const QString& recurrence, const QList<qint64>& wallets,
                     const QList<qint64>& categories) {
        const qint64 id = insert("budget", {{"title", title}, {"amount", amount}, {"recurrence", recurrence},
                                            {"start_date", "2025-01-01T00:00:00"}, {"user_id", userId},
                                            {"wallet_id", wallets.first()}});
        for (qint64 w : wallets) insert("budget_wallet_links", {{"budget_id", id}, {"wallet_id", w}});
        for (qint64 c : categories) insert("budget_category_links", {{"budget_id", id}, {"category_id", c}});
        return id;
    }
    // Gives 0 when the reply carries no numeric id.
    qint64 insert(const QString& relation, const QJsonObject& row) {
        return http->insert(relation, row, {userId, client->currentSession()->accessToken, {}}).value("id").toInteger();
    }

    BudgetWidgetState* open() {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(kUrl)) << page->errors().toStdString();
        auto* state = page->root()->property("pageState").value<BudgetWidgetState*>();
        EXPECT_TRUE(waitUntil([&] { return !state->loading() && state->walletsLoaded(); }));
        return state;
    }
    static QVariantMap cardOf(BudgetWidgetState* s, qint64 id) {
        for (const QVariant& c : s->cards()) {
            if (c.toMap().value("budgetId").toLongLong() == id) return c.toMap();
        }
        // An empty map means that no card shows this budget.
        return {};
    }
    static QString sentence(const QVariantMap& card) {
        QTextDocument text;
        // The pieces are joined before parsing, so the result is the whole sentence without markup
        // and with entities decoded.
        text.setHtml(card.value("sentenceBefore").toString() + card.value("difference").toString() +
                     card.value("sentenceAfter").toString());
        return text.toPlainText();
    }
    QList<qint64> backendBudgets() {
        QList<qint64> ids;
        for (const QJsonValue& row : backendRows("budget?select=id&order=id")) ids.append(row.toObject().value("id").toInteger());
        return ids;
    }

    qint64 card = 0, fun = 0, groceries = 0, outings = 0, pay = 0;
};

