/*
 * Opens the rule sheet in a QML window and works it in two ways: taps on items found by object
 * name, which go through the QML, and direct calls on the sheet's state, which can be awaited.
 * Results are compared in the list the state shows, in the rows stored on the backend and in the
 * consent flags of FFAppState. The task that opened the sheet stays pending until the sheet is
 * dismissed, so the fixture holds it for the length of the test.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/category/categorisation_rules/categorisation_rule_sheet_presenter.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "l10n/categorisation_rule_strings.h"
#include "l10n/category_strings.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"
#include "sync_backend_fixture.h"

// "Dovra's Memory" on the app's window against a real dovra-backend, in English and
// French: adding, editing in place, deleting and the auto-update switch.
class CategorisationRuleSheetTest : public SyncBackendTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped()) return;
        AppPresenter::install(nullptr);
        runTask(FFLocalizations::initialize());
        // Set before the window is loaded, so that the QML comes up in the language under test.
        LocalizationsScope::instance().setAppLanguage(GetParam());
        ASSERT_TRUE(window.load(QStringLiteral("qrc:/tests/support/qml/CategorySheetsHarness.qml"))) << window.errors().toStdString();
    }
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        AppPresenter::install(nullptr);
        SyncBackendTest::TearDown();
    }

    // Waits until the first load is over, whether it worked or failed. After a timeout the failure
    // is recorded but the test goes on, and the pointer may be null, so callers check it first.
    // The state is borrowed from the presenter, not owned by the test.
    CategorisationRuleSheetState* openSheet() {
        opened = std::make_unique<QCoro::Task<void>>(showCategorisationRuleSheet());
        CategorisationRuleSheetState* state = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            state = CategorisationRuleSheetPresenter::instance().current();
            return state && !state->loading();
        }));
        return state;
    }
    // Reads the backend directly and not through the sheet, so a change that only reached the
    // screen is noticed.
    QStringList stored() {
        QStringList texts;
        for (const QJsonValue& r : backendRows("categorisation_rule?order=id")) texts << r.toObject().value("rules").toString();
        return texts;
    }
    static QStringList listed(const CategorisationRuleSheetState& state) {
        QStringList texts;
        for (const QVariant& r : state.rules()) texts << r.toMap().value("text").toString();
        return texts;
    }
    // The backend gives out the ids, so tests look them up by position; the index must lie within
    // the list shown.
    qint64 idOf(const CategorisationRuleSheetState& state, int index) { return state.rules()[index].toMap().value("id").toLongLong(); }
    // Waits for the item, since it may only appear after an earlier step has finished. A failed
    // assertion here leaves just this helper, and the test itself carries on.
    void tap(const QString& objectName) {
        QQuickItem* item = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (item = window.findShown(objectName)) != nullptr; })) << qPrintable(objectName);
        window.click(item);
    }
    // The language is part of the path, so the second run does not overwrite the pictures of the
    // first.
    void shot(const QString& name) {
        window.settle(500);
        const QString path = testScreenshotPath(QStringLiteral("category_memory/") + GetParam() + u'/' + name + ".png");
        ASSERT_TRUE(window.saveScreenshot(path));
        std::printf("screenshot: %s\n", qPrintable(path));
    }

    QmlTestHelper window;
    std::unique_ptr<QCoro::Task<void>> opened;
};
INSTANTIATE_TEST_SUITE_P(Languages, CategorisationRuleSheetTest, ::testing::Values("en", "fr"));

TEST_P(CategorisationRuleSheetTest, AddsEditsDeletesAndSwitches) {
    CategorisationRuleSheetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(window.findShown(QStringLiteral("rulesEmpty")));
    EXPECT_FALSE(sheet->autoUpdate()) << "no lasting choice yet";
    shot("memory_sheet_empty");

    // Blank and too long rules are refused, with the reason under the field.
    const QString empty = FFLocalizations::of().getText(QStringLiteral("fgd19528"));
    for (const QString& refused : {QString(), QStringLiteral("   ")}) {
        sheet->setAddText(refused);
        tap(QStringLiteral("ruleAddButton"));
        EXPECT_EQ(sheet->addError(), empty);
    }
    // One character over the limit of 500. The add is awaited directly, so the error is already
    // set on the next line.
    sheet->setAddText(QString(501, u'x'));
    runTask(sheet->runAdd());
    EXPECT_EQ(sheet->addError(), CategorisationRuleStrings::ruleTooLong(500));
    // Read after the three refused texts: none of them got as far as the backend.
    EXPECT_TRUE(stored().isEmpty());

    sheet->setAddText(QStringLiteral("  dinner with friends categorise as entertainment "));
    tap(QStringLiteral("ruleAddButton"));
    // A tap only starts the add, so the list has to be waited for. The second rule is added with
    // runTask() and needs no wait.
    ASSERT_TRUE(waitUntil([&] { return sheet->rules().size() == 1; }));
    EXPECT_TRUE(sheet->addText().isEmpty());
    sheet->setAddText(QStringLiteral("rental under home category"));
    runTask(sheet->runAdd());
    EXPECT_EQ(listed(*sheet), (QStringList{"dinner with friends categorise as entertainment", "rental under home category"}));

    // Edited in place: trimmed, and it keeps its place; a blank edit saves nothing.
    sheet->startEdit(idOf(*sheet, 0));
    ASSERT_TRUE(waitUntil([&] { return window.findShown(QStringLiteral("ruleEditField")) != nullptr; }));
    sheet->setEditText(QStringLiteral("  dinner out is fun  "));
    runTask(sheet->runSaveEdit());
    // 0 means that no rule is being edited; a successful save closes the editor.
    EXPECT_EQ(sheet->editingRuleId(), 0);
    EXPECT_EQ(listed(*sheet), (QStringList{"dinner out is fun", "rental under home category"}));
    sheet->startEdit(idOf(*sheet, 1));
    sheet->setEditText(QStringLiteral("  "));
    runTask(sheet->runSaveEdit());
    // After a blank edit the editor stays open on the same rule, until cancelEdit() closes it.
    EXPECT_EQ(sheet->editingRuleId(), idOf(*sheet, 1));
    sheet->cancelEdit();
    EXPECT_EQ(stored(), (QStringList{"dinner out is fun", "rental under home category"}));

    sheet->setAutoUpdate(true);
    EXPECT_TRUE(FFAppState::instance().dovraMemoryDecided());
    EXPECT_TRUE(FFAppState::instance().dovraMemoryEnabled());
    shot("memory_sheet_filled");
    // Turning the switch off is a lasting choice too: decided stays true and only enabled changes,
    // unlike at the start of the test, where nothing had been chosen.
    tap(QStringLiteral("autoUpdateSwitch"));
    EXPECT_TRUE(FFAppState::instance().dovraMemoryDecided());
    EXPECT_FALSE(FFAppState::instance().dovraMemoryEnabled());

    // The name of a delete button ends in the id of its rule, so this removes the second rule
    // whatever id it was given.
    tap(QStringLiteral("ruleDelete_") + QString::number(idOf(*sheet, 1)));
    ASSERT_TRUE(waitUntil([&] { return sheet->rules().size() == 1; }));
    EXPECT_EQ(stored(), QStringList{"dinner out is fun"});
    sheet->dismiss();
    // The task from openSheet() ends once the sheet is dismissed.
    ASSERT_TRUE(waitUntil([&] { return opened->isReady(); }));
}

TEST_P(CategorisationRuleSheetTest, AFailedLoadOffersARetryAndAFailedWriteKeepsTheText) {
    // Limited to one GET, so the first load fails and the retry gets a normal answer.
    injectFault({{"path", "/rest/v1/categorisation_rule"}, {"method", "GET"}, {"status", 500}, {"times", 1}});
    CategorisationRuleSheetState* sheet = openSheet();
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->loadFailed());
    tap(QStringLiteral("rulesRetry"));
    // Both conditions are needed: right after the tap loading may still be false while the old
    // failure is still set.
    ASSERT_TRUE(waitUntil([&] { return !sheet->loading() && !sheet->loadFailed(); }));

    injectFault({{"path", "/rest/v1/categorisation_rule"}, {"method", "POST"}, {"status", 500}, {"times", 1}});
    sheet->setAddText(QStringLiteral("coffee under food"));
    runTask(sheet->runAdd());
    EXPECT_EQ(AppPresenter::instance().toastMessage(), CategoryStrings::writeFailed());
    // A successful add empties the field, a failed one leaves the text there so that it need not
    // be typed again.
    EXPECT_EQ(sheet->addText(), "coffee under food");
    EXPECT_TRUE(stored().isEmpty());
    sheet->dismiss();
}
