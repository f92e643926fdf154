/*
 * Tests currency choice: search, highlight, scroll position and flags on the sheet's state, then
 * the sheet in QML, the picker that writes to the app state, and the mismatch dialog. The state
 * filters its list into rows, each a map that holds the code, the highlight and the flag. The view
 * tests share the language, app state and presenter singletons, so their fixture resets these
 * around each test.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "popup_harness.h"
#include "app_state.h"
#include "component/currency/currency_mismatch_dialog/show_currency_mismatch_dialog.h"
#include "component/currency/currency_picker/currency_pickerv2_state.h"
#include "component/currency/currency_selection/currency_selection_widget_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/presenter/app_presenter.h"
#include "screenshot_path.h"

namespace {

// Keeps the order of the filtered list, so tests can check positions as well as membership.
QStringList codesOf(const CurrencySelectionWidgetState& sheet) {
    QStringList codes;
    for (const CurrencyEntry& e : sheet.filtered()) codes.append(e.code);
    return codes;
}

TEST(CurrencySelection, SearchMatchesNameCodeOrSymbolTrimmedAndInAnyCase) {
    CurrencySelectionWidgetState sheet;
    ASSERT_EQ(sheet.filtered().size(), 155);
    for (const QString& query : {QStringLiteral(" EUR "), QStringLiteral("eur")}) {
        sheet._filter(query);
        // value(0) gives an empty string on an empty list, so a search without a hit fails the
        // check and does not crash.
        EXPECT_EQ(codesOf(sheet).value(0), "EUR") << query.toStdString();
    }
    sheet._filter("DOLLAR");
    EXPECT_GT(sheet.filtered().size(), 10);
    for (const CurrencyEntry& e : sheet.filtered()) EXPECT_TRUE(e.name.contains("Dollar", Qt::CaseInsensitive)) << e.code.toStdString();
    sheet._filter("£");
    // One symbol can belong to several currencies, and a search for it has to find them all.
    EXPECT_TRUE(codesOf(sheet).contains("GBP"));
    EXPECT_TRUE(codesOf(sheet).contains("FKP"));
    sheet._filter("no such money");
    EXPECT_TRUE(sheet.rows().isEmpty());
    sheet._filter("");
    // An empty query brings back the full list in its own order, which is not alphabetical.
    EXPECT_EQ(codesOf(sheet).mid(0, 3), (QStringList{"USD", "EUR", "JPY"}));
}

TEST(CurrencySelection, HighlightsTheCanonicalCodeAndScrollsItSecondFromTheTop) {
    CurrencySelectionWidgetState sheet;
    EXPECT_EQ(sheet.rowExtent(), 64);
    // Two text lines of 14 and 12 at 1.45 line height, doubled, plus 18 and 8: 40.6 + 34.8 + 26 =
    // 101.4.
    EXPECT_EQ(CurrencySelectionWidgetState::rowExtentFor(2.0), 2 * 14 * 1.45 + 2 * 12 * 1.45 + 18 + 8);
    // The text would need far more at this scale. The cap of 160 applies before the last 8 is
    // added, hence 168.
    EXPECT_EQ(CurrencySelectionWidgetState::rowExtentFor(10.0), 168) << "rows are at most 160 high";
    struct Case {
        QString code;
        QString highlighted;
        qreal offset;
    };
    // The offset is the row's index minus one, times 64, and not below 0: USD at index 0 and EUR
    // at index 1 both give 0. "vef" is looked up as VES, fifth from the end of 155 entries, so
    // index 150 and offset 149 × 64. An unknown code highlights nothing and stays at the top.
    const Case cases[] = {
        {"usd", "USD", 0}, {"EUR", "EUR", 0}, {"vef", "VES", (sheet.filtered().size() - 5 - 1) * 64.0},
        {"XYZ", "", 0},
    };
    for (const Case& c : cases) {
        sheet.setSelectedCode(c.code);
        QString highlighted;
        for (const QVariant& row : sheet.rows())
            if (row.toMap()["highlighted"].toBool()) highlighted = row.toMap()["code"].toString();
        EXPECT_EQ(highlighted, c.highlighted) << c.code.toStdString();
        EXPECT_EQ(sheet.initialScrollOffset(), c.offset) << c.code.toStdString();
    }
    // The 50th entry starts scrolled so that the 49th is the first row shown.
    sheet.setSelectedCode(sheet.filtered()[49].code);
    EXPECT_EQ(sheet.initialScrollOffset(), 48 * 64.0);
}

TEST(CurrencySelection, FlagsAreEmojiPicturesOrThePlaceholder) {
    EXPECT_EQ(CurrencySelectionWidgetState::emojiFlag("USD"), QString::fromUtf8("🇺🇸"));
    CurrencySelectionWidgetState sheet;
    QHash<QString, QVariantMap> rows;
    for (const QVariant& row : sheet.rows()) rows.insert(row.toMap()["code"].toString(), row.toMap());
    EXPECT_EQ(rows["XOF"]["flagPicture"], "qrc:/qt/qml/Dovra/assets/images/currency_flags/xof.png");
    EXPECT_EQ(rows["XAF"]["flagPicture"], "qrc:/qt/qml/Dovra/assets/images/currency_flags/placeholder.png");
    // A row with an emoji flag leaves the picture path empty; XOF has a picture of its own and XAF
    // falls back to the placeholder.
    EXPECT_EQ(rows["ANG"]["flagEmoji"], QString::fromUtf8("🇨🇼"));
    EXPECT_EQ(rows["ANG"]["flagPicture"], "");
}

class CurrencySheetViewTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        // Cleared before and after each test, so a dialog one test leaves open cannot be taken for
        // the next test's dialog.
        AppPresenter::install(nullptr);
    }
    void TearDown() override {
        LocalizationsScope::instance().setAppLanguage("en");
        AppPresenter::install(nullptr);
        AppStateTest::TearDown();
    }
};

TEST_F(CurrencySheetViewTest, SearchOnEurInEnglishAndJapaneseAndAPickReachesTheCallback) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
        LocalizationsScope::instance().setAppLanguage(language);
        PopupHarness harness;
        ASSERT_TRUE(harness.load()) << harness.page.errors().toStdString();
        QObject* sheet = harness.make("component/currency/currency_selection/CurrencySelectionWidget.qml");
        ASSERT_TRUE(sheet) << harness.page.errors().toStdString();
        QMetaObject::invokeMethod(sheet, "showCurrencySelectionSheet", Q_ARG(QVariant, "eur"), Q_ARG(QVariant, QVariant()));
        harness.page.settle(400);
        harness.page.click(harness.page.findShown("currencySearchField"));
        harness.page.typeText("eur");
        harness.page.settle(200);
        EXPECT_TRUE(harness.page.findShown("currencyRow_EUR"));
        ASSERT_TRUE(harness.page.saveScreenshot(testScreenshotPath("currency_selection/search_eur_" + language + ".png")));

        // The signal is declared in QML, so the spy finds it by name; it has to be in place before
        // the row is clicked.
        QSignalSpy chosen(sheet, SIGNAL(chosen(QVariant)));
        harness.page.click(harness.page.findShown("currencyRow_EUR"));
        ASSERT_EQ(chosen.count(), 1);
        EXPECT_EQ(chosen.first().first().toMap()["code"], "EUR");
    }
}

TEST_F(CurrencySheetViewTest, PickerWritesTheWorkingCurrencyAndNotifies) {
    CurrencyPickerv2State picker;
    picker.setSelectedCurrency("USD");
    // Attached after the starting currency is set, so the one change counted below belongs to
    // choose() alone, which writes code and symbol together.
    QSignalSpy notified(&FFAppState::instance(), &FFAppState::changed);
    picker.choose({{"code", "JPY"}, {"symbol", "¥"}});
    EXPECT_EQ(picker.selectedCurrency(), "JPY");
    EXPECT_EQ(FFAppState::instance().tempSelectedCurrency().code(), "JPY");
    EXPECT_EQ(FFAppState::instance().tempSelectedCurrency().symbol(), "¥");
    EXPECT_EQ(notified.count(), 1);
}

TEST_F(CurrencySheetViewTest, MismatchDialogContinuesOnlyOnConfirm) {
    for (const bool confirm : {true, false}) {
        // Stays empty until the dialog is answered, which keeps "no answer yet" apart from the
        // answer false.
        std::optional<bool> answer;
        // A coroutine lambda reaches its captures through the lambda object, so `ask` is a named
        // local that outlives the task. Called as a temporary, it would leave the resumed
        // coroutine with dangling captures.
        auto ask = [&]() -> QCoro::Task<void> { answer = co_await showCurrencyMismatchDialog(); };
        auto task = ask();
        ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }));
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        EXPECT_EQ(dialog->title(), "Currency not matching");
        EXPECT_EQ(dialog->confirmText(), "Continue");
        // Dismissing has to count as a plain false, just like a refusal.
        if (confirm) dialog->answer(true); else dialog->dismiss();
        ASSERT_TRUE(waitUntil([&] { return answer.has_value(); }));
        EXPECT_EQ(*answer, confirm);
    }
}

}  // namespace
