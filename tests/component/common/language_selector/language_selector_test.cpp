/*
 * Checks language choice at three levels: the selector's state and name table alone, the QML
 * selector wired to the app-wide localization scope, and the fonts the names are drawn with. In
 * the view test a clicked row emits `changed`, the scope switches language, the combo's text
 * follows and the preferences store keeps the code. The scope is shared by the whole process, so
 * that test sets English before it loads the QML and again at its end.
 */
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QQuickItem>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "component/common/language_selector/kivo_language_selector_state.h"
#include "component/common/language_selector/language_names.h"
#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "log_capture.h"
#include "platform/preferences/preferences_store.h"
#include "qml_test_helper.h"

namespace {

// An entry without a "name" gives an empty string and is not skipped, so the result stays index
// for index with the entries.
QStringList names(const QVariantList& entries) {
    QStringList list;
    for (const QVariant& entry : entries) list.append(entry.toMap().value(QStringLiteral("name")).toString());
    return list;
}

// Finds an item anywhere in the window, popups included (they live in the overlay).
QQuickItem* findInWindow(QQuickItem* item, const QString& objectName) {
    // Depth first, the item itself before its children, and the first match wins. childItems()
    // follows the visual tree, which is how a search from the window's content item gets to an
    // open popup.
    if (item->objectName() == objectName) return item;
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* found = findInWindow(child, objectName)) return found;
    }
    return nullptr;
}

}  // namespace

TEST(KivoLanguageSelectorState, OffersTheTenLanguagesByNameAndSelectsTheCurrentOne) {
    KivoLanguageSelectorState selector;
    EXPECT_EQ(names(selector.entries()),
              (QStringList{QStringLiteral("Bahasa Indonesia"), QStringLiteral("English"), QStringLiteral("Español"),
                           QStringLiteral("Français"), QStringLiteral("Tiếng Việt"), QStringLiteral("हिन्दी"),
                           QStringLiteral("中文 (简体)"), QStringLiteral("中文 (繁體)"),
                           QStringLiteral("日本語 (にほんご)"), QStringLiteral("한국어")}));
    EXPECT_EQ(selector.currentIndex(), -1) << "an empty current language selects nothing";
    selector.setCurrentLanguage(QStringLiteral("zh_Hant"));
    // The index counts from 0 in the order listed above: Bahasa Indonesia is 0, English 1, and
    // traditional Chinese 7.
    EXPECT_EQ(selector.currentIndex(), 7);

    // Of the three codes "fr" and "de" have names, which leaves two entries. The current language
    // is still zh_Hant, no longer on offer, so the index has to fall back to -1 and not stay at 7.
    selector.setLanguages({QStringLiteral("fr"), QStringLiteral("xx-unknown"), QStringLiteral("de")});
    EXPECT_EQ(selector.entries().size(), 2) << "codes missing from the name table are dropped";
    EXPECT_EQ(selector.currentIndex(), -1);

    QSignalSpy picked(&selector, &KivoLanguageSelectorState::changed);
    // An empty code must emit nothing. It is picked first, so the single recorded signal has to be
    // the one for "fr".
    selector.pick(QString());
    selector.pick(QStringLiteral("fr"));
    ASSERT_EQ(picked.size(), 1);
    EXPECT_EQ(picked.front().front().toString(), QStringLiteral("fr"));
}

TEST(LanguageNames, TableReadsRowsAndNamesEveryLanguage) {
    // The count is exact: a row added to the name table or taken from it has to change this number
    // too.
    EXPECT_EQ(defaultLanguagesList().size(), 178u);
    for (const Language& language : defaultLanguagesList()) EXPECT_FALSE(language.name.isEmpty()) << language.isoCode.toStdString();
    EXPECT_EQ(Language::fromMap({{QStringLiteral("name"), QStringLiteral("Deutsch")}, {QStringLiteral("isoCode"), QStringLiteral("de")}}),
              (Language{QStringLiteral("Deutsch"), QStringLiteral("de")}));
    // A map without isoCode gives no language at all, not one with an empty code.
    EXPECT_EQ(Language::fromMap({{QStringLiteral("name"), QStringLiteral("Deutsch")}}), std::nullopt);
}

class LanguageSelectorViewTest : public DataRootTest {};

// The selector as a user meets it: the current language shown, the list opened, a row
// picked, every text switched and the choice stored.
TEST_F(LanguageSelectorViewTest, PickingARowSwitchesTheLanguageAndStoresIt) {
    runTask(FFLocalizations::initialize());
    auto& scope = LocalizationsScope::instance();
    scope.setLocale(FFLocalizations::createLocale(QStringLiteral("en")));

    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/ScriptSample.qml"))) << qml.errors().toStdString();
    QQuickItem* selector = qml.find(QStringLiteral("selector"));
    ASSERT_TRUE(selector);
    // The signal is looked up by name at run time, because the selector is known here only as a
    // QQuickItem, which has no such signal. This link is what carries a picked code into the
    // scope.
    QObject::connect(selector, SIGNAL(changed(QString)), &scope, SLOT(setAppLanguage(QString)));
    QQuickItem* combo = qml.find(QStringLiteral("languageCombo"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->property("displayText").toString(), QStringLiteral("English"));

    // The sample lines above the selector are Inter on purpose; only the list counts here.
    LogCapture log;
    qml.click(combo);
    qml.settle(300);
    const QString screenshots = qEnvironmentVariable("DOVRA_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) qml.saveScreenshot(QDir(screenshots).filePath(QStringLiteral("language_selector_open.png")));
    // Each name is set in a face of its script: in English, Hindi's name is not left to
    // Inter, which lacks Devanagari and its shaping rules.
    EXPECT_FALSE(log.contains(QStringLiteral("OpenType support missing"))) << log.all().join('\n').toStdString();
    QQuickItem* hindi = findInWindow(qml.window()->contentItem(), QStringLiteral("languageRow_hi"));
    ASSERT_TRUE(hindi);
    // The row's text is drawn by its content item, so the font is read there and not from the row.
    const QFont hindiFont = hindi->property("contentItem").value<QQuickItem*>()->property("font").value<QFont>();
    EXPECT_TRUE(hindiFont.family().contains(QStringLiteral("Devanagari"))) << hindiFont.family().toStdString();
    QQuickItem* row = findInWindow(qml.window()->contentItem(), QStringLiteral("languageRow_zh_Hant"));
    ASSERT_TRUE(row) << "the opened list holds a row per language";
    qml.click(row);
    qml.settle();

    EXPECT_EQ(scope.languageCode(), QStringLiteral("zh_Hant"));
    EXPECT_EQ(combo->property("displayText").toString(), QStringLiteral("中文 (繁體)"));
    // The write to the store may finish after the click has settled, so it is waited for and not
    // read once.
    EXPECT_TRUE(waitUntil([] {
        return PreferencesStore::instance().getString(FFLocalizations::kLocaleStorageKey) == QStringLiteral("zh_Hant");
    }));
    // A new store on the same file takes the place of the one that saw the pick. The stored locale
    // must now come from disk, as it would after a restart.
    PreferencesStore::install(std::make_unique<PreferencesStore>(PreferencesStore::instance().filePath()));
    EXPECT_EQ(FFLocalizations::getStoredLocale(), FFLocalizations::createLocale(QStringLiteral("zh_Hant")));
    scope.setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
}

// The fonts of every script the app shows are installed, so no text falls back to boxes.
// (The screenshot, written when DOVRA_SCREENSHOT_DIR is set, is for a look by eye.)
TEST(ScriptRendering, FontsCoverEveryScriptTheAppShows) {
    // families() lists the installed families that support a writing system, so an empty list
    // means the script has no font. The failure message names the script.
    for (const auto system : {QFontDatabase::SimplifiedChinese, QFontDatabase::TraditionalChinese,
                              QFontDatabase::Japanese, QFontDatabase::Korean, QFontDatabase::Devanagari,
                              QFontDatabase::Vietnamese}) {
        EXPECT_FALSE(QFontDatabase::families(system).isEmpty()) << QFontDatabase::writingSystemName(system).toStdString();
    }
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/ScriptSample.qml"))) << qml.errors().toStdString();
    qml.settle();
    const QString screenshots = qEnvironmentVariable("DOVRA_SCREENSHOT_DIR");
    if (!screenshots.isEmpty()) qml.saveScreenshot(QDir(screenshots).filePath(QStringLiteral("scripts.png")));
}
