#include <QTest>

#include "component/financial_goal/financial_goal_widget_state.h"
#include "onboarding_fixture.h"
#include "repositories/profile_repository.h"

// The goal editor opened as the settings pages open it, in a window with the presenter,
// against dovra-backend: the stored texts, Confirm's checks and write, and the ways out.
namespace {

class FinancialGoalTest : public OnboardingTest {
protected:
    void storeProfile(const QJsonObject& values) {
        runTask(RepositoryRegistry::instance().profile().update(userId, values));
    }
    // Opens the editor; the task ends when the dialog closes.
    QCoro::Task<void> open() {
        QCoro::Task<void> dialog = showFinancialGoalEditor();
        EXPECT_TRUE(waitUntil([&] { return ui->findShown("goalFieldInput") != nullptr; }));
        ui->settle(900);  // the card's entrance
        return dialog;
    }
    FinancialGoalWidgetState* editor() {
        ViewDialogRequest* view = AppPresenter::instance().currentView();
        return view ? qobject_cast<FinancialGoalWidgetState*>(view->viewState()) : nullptr;
    }
    QString fieldText(const QString& name) { return item(name + "Input")->property("text").toString(); }
};

TEST_F(FinancialGoalTest, StoredTextsShowConfirmChecksNeedsTheConnectionThenWritesAndCloses) {
    storeProfile({{"financial_goal", "Save for a flat"}, {"reduce_spending", ""}});
    QCoro::Task<void> dialog = open();
    EXPECT_EQ(fieldText("goalField"), "Save for a flat");
    EXPECT_EQ(fieldText("spendingField"), "");
    shot("financial_goal");

    // An empty field is refused.
    tap("goalConfirm");
    EXPECT_EQ(item("spendingFieldError")->property("text").toString(), "Field should not be empty.");
    EXPECT_FALSE(dialog.isReady());

    // What is typed survives a second read of the profile.
    typeInto("spendingField", "eating out");
    typeInto("goalField", " and a bike");
    runTask(editor()->load());
    ui->settle(100);
    EXPECT_EQ(fieldText("goalField"), "Save for a flat and a bike");
    EXPECT_EQ(fieldText("spendingField"), "eating out");

    // Offline: the offline text, nothing saved, the dialog stays.
    switchInterfaces(false);
    tap("goalConfirm");
    EXPECT_TRUE(waitUntil([&] { return toast() == FFLocalizations::of().getText("er4f237b"); })) << toast().toStdString();
    EXPECT_FALSE(dialog.isReady());
    EXPECT_EQ(profileRow().value("reduce_spending").toString(), "");
    dismissToast();
    switchInterfaces(true);

    tap("goalConfirm");
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("financial_goal").toString(), "Save for a flat and a bike");
    EXPECT_EQ(profileRow().value("reduce_spending").toString(), "eating out");
}

TEST_F(FinancialGoalTest, EscapeOrATapBesideTheCardClosesItUnsaved) {
    LocalizationsScope::instance().setAppLanguage("vi");
    storeProfile({{"financial_goal", "Mua nhà"}, {"reduce_spending", "Cà phê"}});
    QCoro::Task<void> dialog = open();
    shot("financial_goal");
    typeInto("goalField", " sớm");
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("financial_goal").toString(), "Mua nhà");

    dialog = open();
    EXPECT_EQ(fieldText("goalField"), "Mua nhà") << "a new editor reads the profile again";
    QTest::mouseClick(ui->window(), Qt::LeftButton, {}, QPoint(8, 8));
    ui->settle(100);
    ASSERT_TRUE(waitUntil([&] { return dialog.isReady(); }));
    EXPECT_EQ(profileRow().value("reduce_spending").toString(), "Cà phê");
}

}  // namespace
