#pragma once

#include <QQuickItem>

#include "list_page_fixture.h"
#include "app_pages/category/category/category_widget_state.h"
#include "app_pages/category/category_detail/category_detail_widget_state.h"
#include "kivo/internationalization/localizations_scope.h"

// The category pages against a real dovra-backend, the signed-in owner's wallet
// "Main" (categories Food and Salary) as the current wallet, and the app's router.
class CategoryPagesTest : public ListPageTest {
protected:
    void TearDown() override {
        detailPage.reset();
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        ListPageTest::TearDown();
    }

    // The page the router put on top, loaded offscreen.
    template <typename State>
    State* openTop(std::unique_ptr<QmlTestHelper>& holder) {
        RoutePageEntry* top = router->top();
        holder = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(holder->load(top->componentUrl(), top->pageProperties())) << holder->errors().toStdString();
        auto* state = holder->root()->property("pageState").template value<State*>();
        EXPECT_TRUE(state);
        return state;
    }
    CategoryWidgetState* openCategoryPage() {
        router->pushNamed(QStringLiteral("Category"));
        CategoryWidgetState* state = openTop<CategoryWidgetState>(page);
        EXPECT_TRUE(waitUntil([&] { return !state->loading(); }, 10000));
        return state;
    }
    static QVariantMap cardTitled(const QVariantList& cards, const QString& title) {
        for (const QVariant& c : cards)
            if (c.toMap().value("title").toString() == title) return c.toMap();
        return {};
    }
    // The state object a sheet or dialog shown over the page holds, by the view's name.
    template <typename State>
    State* shownState(QmlTestHelper& helper, const QString& objectName, const char* property) {
        QQuickItem* item = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (item = helper.findShown(objectName)) != nullptr; }, 5000)) << qPrintable(objectName);
        return item ? item->property(property).template value<State*>() : nullptr;
    }
    // Answers the presenter's dialogs (the not-owner notice) while waiting.
    template <typename Pred>
    bool waitAnswering(Pred done, int ms = 10000) {
        return waitUntil([&] {
            if (DialogRequest* asked = AppPresenter::instance().currentDialog()) asked->answer(true);
            return done();
        }, ms);
    }
    void shot(QmlTestHelper& helper, const QString& name) {
        helper.settle(700);
        const QString path = testScreenshotPath(QStringLiteral("category/") + LocalizationsScope::instance().languageCode() +
                                                u'/' + name + QStringLiteral(".png"));
        ASSERT_TRUE(helper.saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    std::unique_ptr<QmlTestHelper> detailPage;
};
