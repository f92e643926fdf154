/*
 * Feeds category corrections to autoLearnRule() and plays the user who answers the consent dialog.
 * The call stays suspended while its dialog is open, so a test starts it as a task, answers
 * through ConsentDialogPresenter, and runs the event loop until the task is done. The outcome is
 * read in two places: the consent flags in FFAppState and the rule rows fetched back from the
 * backend. The last test goes through the same steps with clicks on the QML dialog, once for each
 * language.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/category/categorisation_rules/categorisation_rule_service.h"
#include "component/category/categorisation_rules/consent_dialog_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "l10n/categorisation_rule_strings.h"
#include "qml_test_helper.h"
#include "repositories/categorisation_rule_repository.h"
#include "repositories/repository_registry.h"
#include "screenshot_path.h"
#include "sync_backend_fixture.h"

// Learning a rule from a category correction against a real dovra-backend, with the
// consent dialog answered through its presenter.
class CategorisationRuleServiceTest : public SyncBackendTest {
protected:
    // NoDialog is not an answer but an expectation: learn() returns false if a dialog comes up all
    // the same.
    enum class Answer { Allow, NotNow, Dismiss, NoDialog };

    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped()) return;
        runTask(FFLocalizations::initialize());
    }

    // One correction, the dialog (if it comes) answered as told; false when a dialog
    // came that was not expected, or none came that was.
    bool learn(const QString& item, const QString& title, Answer answer, bool remember = false) {
        bool done = false;
        // The coroutine reaches its captures through the lambda object, so the lambda needs a name
        // that lives on while the task is suspended. Called as a temporary, it would be gone after
        // the first suspension.
        auto run = [&]() -> QCoro::Task<void> {
            co_await CategorisationRuleService::autoLearnRule(item, title);
            done = true;
        };
        auto task = run();
        // The wait ends with whichever comes first, the end of the correction or a dialog, and the
        // second half tells which it was. A timeout counts as no dialog.
        const bool asked = waitUntil([&] { return done || ConsentDialogPresenter::instance().current(); }, 5000) &&
                           ConsentDialogPresenter::instance().current() != nullptr;
        if (asked != (answer != Answer::NoDialog)) return false;
        if (ConsentDialogState* dialog = ConsentDialogPresenter::instance().current()) {
            // The box has to be set before the answer, because the answer closes the dialog.
            dialog->setRemember(remember);
            if (answer == Answer::Dismiss) dialog->dismiss();
            else dialog->close(answer == Answer::Allow);
        }
        // The rule is written after the answer, so the task must have finished before a test reads
        // the rules.
        return waitUntil([&] { return done; }, 10000);
    }
    // Sorted by id, so a rule that was updated keeps its place while one that was deleted and
    // added again would move to the end.
    QStringList rules() {
        QStringList texts;
        for (const QJsonValue& r : backendRows("categorisation_rule?order=id")) texts << r.toObject().value("rules").toString();
        return texts;
    }
    void forgetRules() {
        for (const QJsonValue& r : backendRows("categorisation_rule"))
            http->remove("/rest/v1/categorisation_rule?id=eq." + QString::number(r.toObject().value("id").toInteger()),
                         client->currentSession()->accessToken);
    }
};

TEST_F(CategorisationRuleServiceTest, TheConsentAnswersDecideThisCorrectionAndTheNext) {
    // Each row gives a first answer and what the next correction then meets. For "never", NotNow
    // with the box ticked sets decided but not enabled, so the next correction brings no dialog
    // and saves nothing. For "dismissed" the box is ticked as well, yet nothing is decided and the
    // next correction asks again.
    const struct {
        const char* name;
        Answer answer;
        bool remember;
        bool decided, enabled;  // the flags afterwards
        bool saved;
        Answer next;            // what the next correction does
        bool nextSaved;
    } cases[] = {
        {"allow once", Answer::Allow, false, false, false, true, Answer::Allow, true},
        {"allow always", Answer::Allow, true, true, true, true, Answer::NoDialog, true},
        {"not now", Answer::NotNow, false, false, false, false, Answer::NotNow, false},
        {"never", Answer::NotNow, true, true, false, false, Answer::NoDialog, false},
        {"dismissed", Answer::Dismiss, true, false, false, false, Answer::Dismiss, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Consent and rules outlive a row of the table. Without clearing both, a lasting choice
        // would keep the next dialog away and old rules would break the comparison of the whole
        // list.
        CategorisationRuleService::forgetConsent();
        forgetRules();
        // The spaces around the item are there on purpose: the saved rule must read "Coffee should
        // be Food & Drinks" without them.
        ASSERT_TRUE(learn(" Coffee ", "Food & Drinks", c.answer, c.remember));
        EXPECT_EQ(FFAppState::instance().dovraMemoryDecided(), c.decided);
        EXPECT_EQ(FFAppState::instance().dovraMemoryEnabled(), c.enabled);
        EXPECT_EQ(rules(), c.saved ? QStringList{"Coffee should be Food & Drinks"} : QStringList{});
        ASSERT_TRUE(learn("Tea", "Drinks", c.next));
        EXPECT_EQ(rules().contains("Tea should be Drinks"), c.nextSaved);
    }
}

TEST_F(CategorisationRuleServiceTest, OneDialogAtATimeAndBlankCorrectionsAskNothing) {
    bool firstDone = false;
    auto learnFirst = [&]() -> QCoro::Task<void> {
        co_await CategorisationRuleService::autoLearnRule("Coffee", "Food");
        firstDone = true;
    };
    auto first = learnFirst();
    ASSERT_TRUE(waitUntil([] { return ConsentDialogPresenter::instance().current() != nullptr; }));
    ConsentDialogState* shown = ConsentDialogPresenter::instance().current();
    // A second correction while it is open learns nothing and shows nothing.
    bool secondDone = false;
    auto learnSecond = [&]() -> QCoro::Task<void> {
        co_await CategorisationRuleService::autoLearnRule("Bread", "Groceries");
        secondDone = true;
    };
    auto second = learnSecond();
    // Checked without running the event loop: a task starts at once when it is called, and with a
    // dialog already open this one ends before it returns.
    EXPECT_TRUE(secondDone);
    EXPECT_EQ(ConsentDialogPresenter::instance().current(), shown);
    shown->close(true);
    shown->close(false);  // a second tap while it closes answers nothing
    ASSERT_TRUE(waitUntil([&] { return firstDone; }));
    // The rule is there, so the first answer, Allow, stood against the second close(false), and
    // the Bread correction left nothing behind.
    EXPECT_EQ(rules(), QStringList{"Coffee should be Food"});

    for (const auto& [item, title] : {std::pair{"  ", "Food"}, std::pair{"Coffee", " "}}) {
        ASSERT_TRUE(learn(item, title, Answer::NoDialog));
    }
    // A lasting refusal. The same item with another category would replace the Coffee rule if
    // learning were on, so the unchanged list shows that nothing was written.
    CategorisationRuleService::recordConsent(false);
    ASSERT_TRUE(learn("Coffee", "Bills", Answer::NoDialog));
    EXPECT_EQ(rules(), QStringList{"Coffee should be Food"});
}

TEST_F(CategorisationRuleServiceTest, ARuleOfTheSameItemIsUpdatedInPlace) {
    CategorisationRuleService::recordConsent(true);
    CategorisationRuleRepository& repo = RepositoryRegistry::instance().categorisationRules();
    // This rule also begins with "coffee" and has the lower id, so a search by prefix alone would
    // change the wrong row. The match ignores case, and the new text takes over the spelling of
    // the correction.
    runTask(repo.insert(userId, "coffee shop should be Dining"));
    runTask(repo.insert(userId, "coffee should be Food & Drinks"));
    ASSERT_TRUE(learn("COFFEE", "Groceries", Answer::NoDialog));
    EXPECT_EQ(rules(), (QStringList{"coffee shop should be Dining", "COFFEE should be Groceries"}));

    // A long item is cut to 100 characters, whole characters only.
    const QString longItem = QString(99, u'a') + QStringLiteral("👍🏽 and more");
    ASSERT_TRUE(learn(longItem, "Fun", Answer::NoDialog));
    EXPECT_EQ(rules().last(), QString(99, u'a') + " should be Fun");
}

// The dialog on the app's window, answered by taps, in English and French.
class ConsentDialogViewTest : public CategorisationRuleServiceTest, public ::testing::WithParamInterface<const char*> {
protected:
    // The language is kept in a shared instance, so it goes back to English for the tests that
    // follow.
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        CategorisationRuleServiceTest::TearDown();
    }
};
INSTANTIATE_TEST_SUITE_P(Languages, ConsentDialogViewTest, ::testing::Values("en", "fr"));

TEST_P(ConsentDialogViewTest, TapsTickTheBoxAndAnswer) {
    LocalizationsScope::instance().setAppLanguage(GetParam());
    QmlTestHelper window;
    ASSERT_TRUE(window.load(QStringLiteral("qrc:/tests/support/qml/CategorySheetsHarness.qml"))) << window.errors().toStdString();
    bool done = false;
    auto learnCoffee = [&]() -> QCoro::Task<void> {
        co_await CategorisationRuleService::autoLearnRule("Coffee", "Food & Drinks");
        done = true;
    };
    auto run = learnCoffee();
    QQuickItem* title = nullptr;
    // The condition stores the item it finds, so title is set once the wait succeeds.
    ASSERT_TRUE(waitUntil([&] { return (title = window.findShown(QStringLiteral("consentTitle"))) != nullptr; }));
    EXPECT_EQ(title->property("text").toString(), CategorisationRuleStrings::consentTitle());
    window.click(window.findShown(QStringLiteral("consentRemember")));
    // The click went to the QML check box, so this shows that the box is tied to the state that
    // the answer is read from.
    EXPECT_TRUE(ConsentDialogPresenter::instance().current()->remember());
    window.settle(400);
    const QString path = testScreenshotPath(QStringLiteral("category_memory/") + GetParam() + "/consent_dialog.png");
    ASSERT_TRUE(window.saveScreenshot(path));
    std::printf("screenshot: %s\n", qPrintable(path));

    window.click(window.findShown(QStringLiteral("consentAllow")));
    ASSERT_TRUE(waitUntil([&] { return done; }, 10000));
    // Allow with the box ticked is the lasting yes, like "allow always" in the table above.
    EXPECT_TRUE(FFAppState::instance().dovraMemoryEnabled());
    EXPECT_EQ(rules(), QStringList{"Coffee should be Food & Drinks"});
}
