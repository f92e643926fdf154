/*
 * Checks toasts, confirm dialogs and notices by playing the part of the view that normally shows
 * them. A toast is addressed by its id, so late calls for an older one have no effect; a dialog is
 * a request that a coroutine waits on until it is answered or dismissed. The tests reach the
 * presenter through its shared instance.
 */
#include <gtest/gtest.h>

#include "event_loop.h"
#include "destructive_confirm.h"
#include "kivo/presenter/app_presenter.h"


class AppPresenterTest : public ::testing::Test {
protected:
    // Installs a new shared presenter for each test, so toasts and open dialogs do not leak into
    // the next one.
    void SetUp() override { AppPresenter::install(new AppPresenter(nullptr)); }
    void TearDown() override { AppPresenter::install(nullptr); }
    AppPresenter& presenter() { return AppPresenter::instance(); }
};

TEST_F(AppPresenterTest, ANewToastReplacesTheOldAndAStaleFinishDoesNothing) {
    presenter().setHostAttached(true);
    showAppSnackBar(QStringLiteral("first"));
    // The id is kept from before the replacement, as a view would hold it while its fade-out is
    // still running.
    const int first = presenter().toastId();
    showAppSnackBar(QStringLiteral("second"), 2000);
    EXPECT_EQ(presenter().toastMessage(), QStringLiteral("second"));
    EXPECT_TRUE(presenter().toastShown());
    presenter().finishToast(first);
    EXPECT_TRUE(presenter().toastShown()) << "finishing the replaced toast leaves the new one alone";
    presenter().dismissToast(first);
    EXPECT_FALSE(presenter().toastLeaving());
}

TEST_F(AppPresenterTest, ToastGoesAfterItsDurationOrATapOnce) {
    // No host is attached here, so the toast has to end by its own duration, without a finishToast
    // call from a view.
    showAppSnackBar(QStringLiteral("short"), 100);
    EXPECT_TRUE(waitUntil([&] { return !presenter().toastShown(); }, 2000));

    presenter().setHostAttached(true);
    showAppSnackBar(QStringLiteral("tapped"));
    const int id = presenter().toastId();
    presenter().dismissToast(id);
    EXPECT_TRUE(presenter().toastLeaving()) << "the view fades it out before it finishes";
    presenter().finishToast(id);
    EXPECT_FALSE(presenter().toastShown());
    // A second tap after the finish must not start the leaving state again.
    presenter().dismissToast(id);
    EXPECT_FALSE(presenter().toastLeaving());
}

TEST_F(AppPresenterTest, ConfirmIsTrueOnlyForTheConfirmButton) {
    struct Case { const char* name; bool answer; bool dismiss; bool expected; };
    for (const Case& c : {Case{"confirm", true, false, true}, Case{"cancel", false, false, false},
                          Case{"tap outside", false, true, false}}) {
        // The coroutine runs up to its wait as soon as it is called, so the request is there
        // before runTask.
        auto task = showAppConfirmDialog(QStringLiteral("Delete"), QStringLiteral("Delete wallet?"),
                                         destructiveWith(QStringLiteral("This cannot be undone.")));
        DialogRequest* request = presenter().currentDialog();
        ASSERT_NE(request, nullptr) << c.name;
        EXPECT_EQ(request->cancelText(), QStringLiteral("Cancel"));
        EXPECT_TRUE(request->showDisc());
        if (c.dismiss) request->dismiss();
        else request->answer(c.answer);
        EXPECT_EQ(runTask(std::move(task)), c.expected) << c.name;
        // Whichever way it closes, the request leaves the presenter, which frees the place for the
        // next round.
        EXPECT_EQ(presenter().currentDialog(), nullptr);
    }
}

TEST_F(AppPresenterTest, NoticeCompletesHoweverItCloses) {
    bool done = false;
    // The coroutine uses the captures stored in this lambda object, so both it and the flag have
    // to outlive the task.
    auto run = [&]() -> QCoro::Task<void> {
        co_await showAppNoticeDialog(QStringLiteral("Saved"));
        done = true;
    };
    auto task = run();
    DialogRequest* request = presenter().currentDialog();
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->confirmText(), QStringLiteral("OK"));
    EXPECT_FALSE(request->showDisc());
    // Dismissing, not pressing OK, must still resume the waiting code.
    request->dismiss();
    EXPECT_TRUE(waitUntil([&] { return done; }));
}
