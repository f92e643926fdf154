/*
 * Runs executeCategoryCopy from the fixture's wallet into a second one and reads the tables back
 * to see what was made. Each plan is built from the rows the backend holds at that moment, so
 * planning again after a run shows what that run left to do. Faults queued on the backend stop a
 * run midway, to check the counts its exception carries.
 */
#include <gtest/gtest.h>

#include "list_page_fixture.h"
#include "repositories/subcategory_repository.h"
#include "services/category_copy/category_copy_run.h"

// Copying planned lines into a wallet on a real dovra-backend: one insert at a time,
// and a run that stops says what it had made, which stays.
class CategoryCopyRunTest : public ListPageTest {
protected:
    void SetUp() override {
        ListPageTest::SetUp();
        // A skip in the base set-up only returns from that function, so the rest has to be left
        // out here as well.
        if (IsSkipped()) return;
        target = newWallet("Trip", "USD", "$");
        // Differs from the source's "Food & Drinks" only in case and spacing, so the two match and
        // only the subcategories other than coffee are missing.
        const qint64 targetFood = newCategory(target, "food  &  drinks ", "Expense");
        newSubcategory(targetFood, target, "coffee");
        const qint64 sourceFood = newCategory(wallet, "Food & Drinks", "Expense");
        for (const char* title : {"Coffee", "Snacks", " Lunch "}) newSubcategory(sourceFood, wallet, title);
        const qint64 travel = newCategory(wallet, "Travel", "Expense");
        newSubcategory(travel, wallet, "Flights");
    }

    qint64 newSubcategory(qint64 categoryId, qint64 walletId, const QString& title) {
        return runTask(repos().subcategory().insert(
                           {{"title", title}, {"category_id", categoryId}, {"wallet_id", walletId}, {"user_id", userId}}))
            .id();
    }
    QList<CategoryCopyItem> planFromBackend() {
        auto categoriesOf = [&](qint64 walletId) {
            return runTask(repos().category().queryRows([walletId](PostgrestQuery q) {
                // The order of creation decides the order of the plan's lines, and the counts of a
                // stopped run depend on that order.
                return q.eq(QStringLiteral("wallet_id"), walletId).order(QStringLiteral("created_at"), true);
            }));
        };
        auto subcategoriesOf = [&](const QList<CategoryRow>& rows) {
            QList<qint64> ids;
            for (const CategoryRow& r : rows) ids.append(r.id());
            return runTask(repos().subcategory().queryForCategoryIds(ids));
        };
        const QList<CategoryRow> source = categoriesOf(wallet), into = categoriesOf(target);
        return planCategoryCopy(source, subcategoriesOf(source), into, subcategoriesOf(into));
    }
    // Sorted by id, so the expected lists also check the order in which the rows were inserted.
    QStringList titlesIn(const QString& relation) {
        QStringList titles;
        for (const QJsonValue& row : backendRows(relation + "?wallet_id=eq." + QString::number(target) + "&order=id"))
            titles << row.toObject().value("title").toString();
        return titles;
    }

    qint64 target = 0;
};

TEST_F(CategoryCopyRunTest, CreatesWhatIsMissingOnceAndASecondPlanHasNoWork) {
    // Food and Salary (the fixture's) and Travel are new; Food & Drinks gains two.
    const CategoryCopyResult result = runTask(executeCategoryCopy(planFromBackend(), target));
    // Only categories that were made are counted. Food & Drinks was matched and shows up just
    // through its subcategories Snacks and Lunch, which with Flights make three.
    EXPECT_EQ(result.count, 3);
    EXPECT_EQ(result.subcategoryCount, 3);
    EXPECT_EQ(titlesIn("category"), (QStringList{"food  &  drinks ", "Food", "Salary", "Travel"}));
    EXPECT_EQ(titlesIn("subcategory"), (QStringList{"coffee", "Snacks", "Lunch", "Flights"}));

    for (const CategoryCopyItem& line : planFromBackend()) EXPECT_FALSE(line.hasWork()) << line.source.title()->toStdString();
    const CategoryCopyResult again = runTask(executeCategoryCopy(planFromBackend(), target));
    EXPECT_EQ(again.count + again.subcategoryCount, 0);
}

TEST_F(CategoryCopyRunTest, AStoppedRunFailsWithTheCountsSoFarAndKeepsWhatItMade) {
    // The cases build on each other: the second plans from what the first left behind, so their
    // order matters. Skipping one insert lets Snacks through in the first case. In the second the
    // limit of 1000 ms runs out before the reply delayed by 2500 ms.
    const struct { const char* name; QJsonObject fault; int limitMs; int categories; int subcategories; } cases[] = {
        // Food and Salary, then Snacks; the next subcategory insert is refused.
        {"refused", {{"path", "/rest/v1/subcategory"}, {"method", "POST"}, {"status", 500}, {"skip", 1}}, 15000, 2, 1},
        // Planned again: Lunch, then Travel's insert answers too late.
        {"late", {{"path", "/rest/v1/category"}, {"method", "POST"}, {"delay_ms", 2500}, {"times", 1}}, 1000, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QList<CategoryCopyItem> plan = planFromBackend();
        injectFault(c.fault);
        // Copied out of the handler, so that the faults are cleared before the first check that
        // can end the test.
        std::optional<CategoryCopyException> failed;
        try {
            runTask(executeCategoryCopy(plan, target, c.limitMs));
        } catch (const CategoryCopyException& e) {
            failed = e;
        }
        clearFaults();
        ASSERT_TRUE(failed);
        EXPECT_EQ(failed->result().count, c.categories);
        EXPECT_EQ(failed->result().subcategoryCount, c.subcategories);
        EXPECT_TRUE(QString::fromUtf8(failed->what()).startsWith("CategoryCopyException(")) << failed->what();
        // The error that stopped the run is kept inside, for the refused insert and the late one
        // alike.
        EXPECT_TRUE(failed->cause());
    }
    // Flights is absent because the run stopped at its category, Travel, before reaching the
    // subcategories.
    EXPECT_EQ(titlesIn("subcategory"), (QStringList{"coffee", "Snacks", "Lunch"}));
    // The late insert was not cancelled: it lands, uncounted.
    EXPECT_TRUE(waitUntil([&] { return titlesIn("category").contains("Travel"); }, 8000));
}
