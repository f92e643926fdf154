#include <QTest>
#include <gtest/gtest.h>

#include "app_pages/settings/feature_request_completed/feature_request_completed_widget_state.h"
#include "feature_request_fixture.h"
#include "kivo/util/async.h"
#include "l10n/auth_strings.h"

namespace {

class VotingPageTest : public FeatureRequestTest {
protected:
    // Taps the request's thumb on the page and waits until its vote has settled.
    void tapThumb(FeatureRequestWidgetState* state, qint64 featureId, int taps = 1) {
        QQuickItem* thumb = ui->findShown(QStringLiteral("featureRequestVote_%1").arg(featureId));
        ASSERT_NE(thumb, nullptr);
        for (int i = 0; i < taps; ++i) ui->click(thumb);
        EXPECT_TRUE(waitUntil([&] { return listSettled(state); }, 10000));
    }
};

}  // namespace

// A vote and its withdrawal go to the backend as the user's own row and back out of it;
// the number is the backend's, which ends where it started. Two quick taps send one vote;
// Tab reaches the cards and Space withdraws.
TEST_F(VotingPageTest, AVoteAndItsWithdrawalLeaveTheCountWhereItWas) {
    FeatureRequestWidgetState* state = openVotingPage();
    ASSERT_NE(state, nullptr);
    const qint64 widget = requestId("Savings goal widget");
    const qint64 before = votesOf(widget);
    EXPECT_FALSE(cardOf(state, widget).value("voted").toBool());
    const int reads = state->readsStarted();

    // The second tap comes while the first vote is still on its way.
    fault("/rest/v1/users_feature_request", "POST", 0, 1, 600);
    tapThumb(state, widget, 2);
    EXPECT_EQ(voteRows(widget, demoUser()), 1);
    EXPECT_EQ(votesOf(widget), before + 1) << "two taps, one vote";
    EXPECT_TRUE(cardOf(state, widget).value("voted").toBool());
    EXPECT_GT(state->readsStarted(), reads) << "the list is read again";
    QQuickItem* thumb = ui->findShown(QStringLiteral("featureRequestVote_%1").arg(widget));
    EXPECT_EQ(thumb->property("iconColor").value<QColor>(), KivoTheme::instance().primary());

    QQuickItem* card = ui->findShown(QStringLiteral("featureRequestCard_%1").arg(widget));
    ASSERT_NE(card, nullptr);
    for (int tabs = 0; tabs < 20 && !card->hasActiveFocus(); ++tabs) ui->pressKey(Qt::Key_Tab);
    ASSERT_TRUE(card->hasActiveFocus()) << "Tab reaches the card";
    fault("/rest/v1/users_feature_request", "DELETE", 0, 1, 600);
    ui->pressKey(Qt::Key_Space);
    ui->pressKey(Qt::Key_Space);
    ASSERT_TRUE(waitUntil([&] { return listSettled(state) && !cardOf(state, widget).value("voted").toBool(); }, 10000));
    EXPECT_EQ(voteRows(widget, demoUser()), 0);
    EXPECT_EQ(votesOf(widget), before);
    EXPECT_EQ(thumb->property("iconColor").value<QColor>(), KivoTheme::instance().secondaryText());
}

// Another user's vote and the demo user's give the request 2, which lists it before the
// request of the same status with 1.
TEST_F(VotingPageTest, TwoVotesListARequestBeforeOneOfTheSameStatusWithOne) {
    const qint64 widget = requestId("Savings goal widget");
    const qint64 split = requestId("Split bills with friends");
    ASSERT_EQ(votesOf(split), 1);
    const TestUser bob = http->signUp("bob@example.com");
    ASSERT_EQ(http->post("/rest/v1/users_feature_request", {{"feature_id", widget}}, bob.token).status, 201);

    FeatureRequestWidgetState* state = openVotingPage();
    ASSERT_NE(state, nullptr);
    EXPECT_EQ(votesOf(widget), 1);
    EXPECT_FALSE(cardOf(state, widget).value("voted").toBool()) << "Bob's vote is not the demo user's";
    tapThumb(state, widget);
    EXPECT_EQ(votesOf(widget), 2);
    const QList<qint64> order = shownOrder(state);
    EXPECT_LT(order.indexOf(widget), order.indexOf(split));
    EXPECT_EQ(order.size(), 4) << "only the open requests";
}

// A refused vote or withdrawal shows the app's message; the thumb stays as it was and
// takes the next tap.
TEST_F(VotingPageTest, AFailedVoteOrWithdrawalTellsTheUserAndLeavesTheThumb) {
    FeatureRequestWidgetState* state = openVotingPage();
    ASSERT_NE(state, nullptr);
    const qint64 widget = requestId("Savings goal widget");
    const qint64 before = votesOf(widget);
    const struct {
        const char* what;
        const char* method;
        bool votedAfter;
    } cases[] = {{"vote", "POST", true}, {"withdrawal", "DELETE", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AppPresenter::instance().finishToast(AppPresenter::instance().toastId());
        fault("/rest/v1/users_feature_request", c.method, 500);
        tapThumb(state, widget);
        EXPECT_EQ(toast(), AuthStrings::somethingWentWrong());
        EXPECT_EQ(cardOf(state, widget).value("voted").toBool(), !c.votedAfter) << "unchanged";
        tapThumb(state, widget);
        EXPECT_EQ(cardOf(state, widget).value("voted").toBool(), c.votedAfter) << "the next tap goes through";
    }
    EXPECT_EQ(votesOf(widget), before);
}

// Signed out, the catalogue still shows, and a thumb leads to the welcome page without
// writing anything.
TEST_F(VotingPageTest, SignedOutTheThumbLeadsToWelcome) {
    signOut();
    FeatureRequestWidgetState* state = openVotingPage();
    ASSERT_NE(state, nullptr);
    ASSERT_EQ(state->cards().size(), 4);
    const qint64 widget = requestId("Savings goal widget");
    const qint64 before = votesOf(widget);
    ui->click(ui->findShown(QStringLiteral("featureRequestVote_%1").arg(widget)));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("Welcome"); }, 5000));
    EXPECT_EQ(votesOf(widget), before);
}

// Offline the page is the offline message with its way back; back online it reads the
// list again.
TEST_F(VotingPageTest, OfflineThePageIsTheOfflineMessageUntilTheConnectionReturns) {
    FeatureRequestWidgetState* state = openVotingPage();
    ASSERT_NE(state, nullptr);
    connection->set(false);
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("featureRequestOffline") != nullptr; }, 5000));
    EXPECT_EQ(ui->findShown("featureRequestScroller"), nullptr);
    EXPECT_NE(ui->findShown("backButton"), nullptr);
    const int reads = state->readsStarted();
    connection->set(true);
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("featureRequestScroller") != nullptr; }, 5000));
    EXPECT_GT(state->readsStarted(), reads);
    EXPECT_TRUE(waitUntil([&] { return listSettled(state); }, 10000));

    // A list that cannot be read shows the message in its place, under the header.
    // Every read fails from here on: a read the connection's return started may still
    // be on its way.
    fault("/rest/v1/feature_request", "GET", 503, -1);
    runTask(state->reload());
    EXPECT_EQ(state->listStage(), FeatureRequestWidgetState::ListStage::Failed);
    EXPECT_NE(ui->findShown("featureRequestListOffline"), nullptr);
    EXPECT_NE(ui->findShown("closeButton"), nullptr);
}

// The cards speak the app's language from the request's own columns (Indonesian reads
// the English ones); the link opens the completed requests, which have no thumbs; the
// close buttons and Escape leave both pages. Screenshots: loading, placeholders, both
// pages in English and French, French dark.
TEST_F(VotingPageTest, BothPagesInTheAppsLanguageAndTheirWaysOut) {
    const qint64 widget = requestId("Savings goal widget");
    // The list and the votes answer slowly, so the loading view and the placeholders show.
    fault("/rest/v1/feature_request", "GET", 0, 1, 1500);
    fault("/rest/v1/users_feature_request", "GET", 0, 1, 3000);
    router->pushNamed(QStringLiteral("FeatureRequest"));
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("featureRequestLoading") != nullptr; }, 5000));
    screenshot("loading_en");
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("loadingFeatureRequest") != nullptr; }, 5000));
    screenshot("placeholders_en");
    auto* state = ui->findShown("featureRequestPage")->property("pageState").value<FeatureRequestWidgetState*>();
    ASSERT_TRUE(waitUntil([&] { return listSettled(state); }, 10000));

    const struct {
        const char* language;
        const char* title;
        bool dark;
    } cases[] = {{"en", "Savings goal widget", false},
                 {"fr", "Widget des objectifs d'épargne", false},
                 {"fr", "Widget des objectifs d'épargne", true},
                 {"id", "Savings goal widget", false},
                 {"ko", "저축 목표 위젯", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(c.language));
        KivoTheme::instance().setMode(c.dark ? KivoTheme::Dark : KivoTheme::Light);
        EXPECT_EQ(cardOf(state, widget).value("title").toString(), QString::fromUtf8(c.title));
        if (QString::fromLatin1(c.language) == "en" || QString::fromLatin1(c.language) == "fr")
            screenshot(QStringLiteral("voting_%1_%2").arg(c.language, c.dark ? "dark" : "light"));
    }
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
    KivoTheme::instance().setMode(KivoTheme::Light);

    ui->click(ui->findShown("seeCompletedRequests"));
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("FeatureRequestCompleted"); }, 5000));
    EXPECT_EQ(router->top()->transition(), TransitionInfo::custom(TransitionInfo::Type::RightToLeft, 300));
    QQuickItem* completedView = nullptr;
    ASSERT_TRUE(waitUntil([&] { return (completedView = ui->findShown("featureRequestCompletedPage")) != nullptr; }, 5000));
    auto* completed = completedView->property("pageState").value<FeatureRequestCompletedWidgetState*>();
    ASSERT_TRUE(waitUntil(
        [&] { return completed->listStage() == FeatureRequestCompletedWidgetState::ListStage::Shown; }, 10000));
    ASSERT_EQ(completed->cards().size(), 2);
    EXPECT_EQ(completed->cards().first().toMap().value("title").toString(), "Dark mode");
    ui->settle(400);
    const QStringList texts = QmlTestHelper::visibleTexts(completedView);
    EXPECT_TRUE(texts.contains("Export to CSV")) << texts.join(" | ").toStdString();
    EXPECT_FALSE(texts.contains("Completed")) << "no status on completed cards";
    EXPECT_EQ(ui->findShown(QStringLiteral("featureRequestVote_%1").arg(completed->cards().first().toMap().value("featureId").toLongLong())),
              nullptr);
    for (const auto& [language, dark] : {std::pair{"en", false}, std::pair{"fr", true}}) {
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        screenshot(QStringLiteral("completed_%1_%2").arg(language, dark ? "dark" : "light"));
    }
    EXPECT_EQ(completed->cards().first().toMap().value("title").toString(), "Mode sombre");

    // Escape leaves the completed page, the close button the voting page.
    ui->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("FeatureRequest"); }, 5000));
    ui->settle(400);
    ui->click(ui->findShown("closeButton"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("MoneyTools"); }, 5000));
}

// The completed requests that cannot be read show the offline message in the list's
// place, under the header with its close button, rather than a spinner that never ends.
TEST_F(VotingPageTest, TheCompletedPageTellsAFailedRead) {
    fault("/rest/v1/feature_request", "GET", 503);
    router->pushNamed(QStringLiteral("FeatureRequestCompleted"));
    ASSERT_TRUE(waitUntil([&] { return ui->findShown("completedListOffline") != nullptr; }, 10000));
    EXPECT_EQ(ui->findShown("completedLoading"), nullptr);
    ui->settle(400);
    ui->click(ui->findShown("closeButton"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("MoneyTools"); }, 5000));
}
