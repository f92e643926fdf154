/*
 * Opens the edit page for a stored challenge, brings up its delete dialog, calls the dialog's
 * model directly and counts the rows left in the backend. openDialog has to run first: it loads
 * the page, keeps the dialog for later closing, reopening and dialogOpen, and returns the model.
 * The router is checked as well, since a successful delete closes the edit page and a failed one
 * leaves it on top.
 */
#include <gtest/gtest.h>

#include "challenge_fixture.h"
#include "app_pages/goals/challenges/confirm_delete_challenge/confirm_delete_challenge_model.h"

// The dialog that deletes a challenge, against dovra-backend: Confirm takes the
// challenge with its membership, savings row and transactions and closes the dialog
// and the edit page; Cancel, a row without an id or a failed delete keep everything.
namespace {

const QString kEditUrl = QStringLiteral("qrc:/qt/qml/Dovra/app_pages/goals/challenges/edit_challenge/EditChallengeWidget.qml");

class ConfirmDeleteChallengeTest : public ChallengePageTest {
protected:
    // The edit page with its dialog open.
    ConfirmDeleteChallengeModel* openDialog(const QVariantMap& row) {
        router->pushNamed(QStringLiteral("Challenge"));
        router->pushNamed(QStringLiteral("EditChallenge"));
        page = std::make_unique<QmlTestHelper>();
        // ASSERT macros cannot be used in a function that returns a value, so a failed load is
        // recorded with EXPECT and null is returned; the caller's ASSERT_TRUE then ends the test.
        EXPECT_TRUE(page->load(kEditUrl, {{"challenge", row}})) << page->errors().toStdString();
        if (!page->root()) return nullptr;
        page->settle();
        dialog = page->root()->property("deleteDialog").value<QObject*>();
        if (!dialog) return nullptr;
        QMetaObject::invokeMethod(dialog, "open");
        page->settle();
        return dialog->property("dialogModel").value<ConfirmDeleteChallengeModel*>();
    }
    bool dialogOpen() const { return dialog && dialog->property("opened").toBool(); }

    // Set by openDialog and borrowed from the loaded page; the fixture does not delete it.
    QObject* dialog = nullptr;
};

TEST_F(ConfirmDeleteChallengeTest, ConfirmDeletesTheChallengeWithItsRowsAndClosesTheEditPage) {
    const QString trip = ownChallenge("Trip");
    // Read before the delete, because the challenge row that names the savings id is gone
    // afterwards.
    const qint64 savingsId = rowOf(trip).value("savings_id").toLongLong();
    runTask(repos().input().insertConfirmed({{"item", "Deposit"}, {"amount", 20}, {"date", "2027-01-05T09:00:00"},
                                    {"type", "Challenge"}, {"savings_id", savingsId}, {"challenge_id", trip},
                                    {"user_id", userId}}));
    // A second challenge of the same user. The last count must be 1, which shows that the delete
    // went by the challenge's id and not by its owner.
    ownChallenge("Kept");
    ConfirmDeleteChallengeModel* model = openDialog(rowOf(trip));
    ASSERT_TRUE(model);
    EXPECT_EQ(model->question(), "Are you sure you want to remove Trip?");
    screenshotsInTwoLanguages("delete_dialog", [] {});

    // Closing without a call to runDelete plays the part of Cancel. The same dialog is then opened
    // again and its model does the delete.
    QMetaObject::invokeMethod(dialog, "close");
    page->settle();
    EXPECT_EQ(backendCount("challenge?id=eq." + trip), 1) << "cancel deletes nothing";

    QMetaObject::invokeMethod(dialog, "open");
    ASSERT_TRUE(runTask(model->runDelete()));
    page->settle();
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(router->top()->routeName(), "Challenge") << "the edit page closed";
    EXPECT_EQ(backendCount("challenge?id=eq." + trip), 0);
    EXPECT_EQ(backendCount("challenge_members?challenge_id=eq." + trip), 0);
    EXPECT_EQ(backendCount("savings?id=eq." + QString::number(savingsId)), 0);
    EXPECT_EQ(backendCount("input?challenge_id=eq." + trip), 0);
    EXPECT_EQ(backendCount("challenge?user_id=eq." + userId), 1);
}

TEST_F(ConfirmDeleteChallengeTest, AFailedDeleteOrARowWithoutAnIdKeepsTheDialogAndTheChallenge) {
    const QString trip = ownChallenge("Trip");
    ConfirmDeleteChallengeModel* model = openDialog(rowOf(trip));
    ASSERT_TRUE(model);
    injectFault({{"path", "/rest/v1/challenge"}, {"method", "DELETE"}, {"status", 500}, {"times", 1}});
    // The presenter is one shared instance, so the toast id is compared with its value before the
    // delete, not with a fixed number.
    const int toasts = AppPresenter::instance().toastId();
    EXPECT_FALSE(runTask(model->runDelete()));
    EXPECT_NE(AppPresenter::instance().toastId(), toasts);
    EXPECT_TRUE(dialogOpen());
    EXPECT_FALSE(model->deleting()) << "Confirm can be tapped again";
    EXPECT_EQ(router->top()->routeName(), "EditChallenge");

    // The injected fault was good for one DELETE and is used up, so this second refusal comes from
    // the missing id.
    model->setChallenge({{"challenge_title", "Nameless"}});
    EXPECT_FALSE(runTask(model->runDelete()));
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(backendCount("challenge?id=eq." + trip), 1);
}

}  // namespace
