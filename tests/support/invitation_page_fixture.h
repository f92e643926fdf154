#pragma once

#include <QQuickItem>
#include <QtTest/QTest>
#include <memory>

#include "kivo/presenter/dialog_request.h"
#include "list_page_fixture.h"
#include "second_launch.h"

// What the invitation pages' tests share over their own fixture `Base` (a list page
// fixture): a link opened signed out, which a second launch of the app hands to this
// process; the page the router shows on top, in a window with the presenter's
// dialogs; and the notice a page answers with.
template <typename Base>
class InvitationPageTest : public Base {
protected:
    // Signs out, then starts the app a second time with `link`, which this process
    // takes as the running app; its router shows the link's page soon after.
    void openLinkSignedOutFromASecondLaunch(const QString& link) {
        runTask(this->client->signOut());
        this->notifier.update(SignInState::signedOut());
        QCoreApplication::processEvents();
        ASSERT_TRUE(openFromSecondLaunch(this->root(), link));
    }

    // The page on the router's top, in a window with the presenter's dialogs: the state
    // of its item named `objectName` once shown.
    template <typename State>
    State* showTopPageState(const QString& objectName) {
        RoutePageEntry* top = this->router->top();
        this->page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(this->page->load(QStringLiteral("qrc:/tests/support/qml/CategoryPageHarness.qml"),
                                     {{"pageUrl", top->componentUrl()}, {"pageProperties", top->pageProperties()}}))
            << this->page->errors().toStdString();
        QQuickItem* item = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (item = this->page->findShown(objectName)) != nullptr; }));
        return item ? item->property("pageState").template value<State*>() : nullptr;
    }

    // Waits for the page's notice and closes it; gives its title.
    QString answerNotice() {
        DialogRequest* notice = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (notice = AppPresenter::instance().currentDialog()) != nullptr; }, 10000));
        if (!notice) return {};
        const QString title = notice->title();
        notice->answer(true);
        return title;
    }

    // In the app's window: Escape, the Back key and the mouse's back button each leave
    // the page of `route` on top, as deep in the stack and with its `answerButton` shown.
    void expectBackActionsKeepThePage(QmlTestHelper& window, const QString& route, const QString& answerButton) {
        const int depth = this->router->stack().size();
        const auto stillOnTop = [&](const char* action) {
            window.settle(400);
            EXPECT_EQ(this->router->top()->routeName(), route) << action;
            EXPECT_EQ(this->router->stack().size(), depth) << action;
            EXPECT_TRUE(window.findShown(answerButton)) << action;
        };
        window.pressKey(Qt::Key_Escape);
        stillOnTop("Escape");
        window.pressKey(Qt::Key_Back);
        stillOnTop("Back key");
        QTest::mouseClick(window.window(), Qt::BackButton, Qt::NoModifier, QPoint(200, 400));
        stillOnTop("mouse back button");
    }
};
