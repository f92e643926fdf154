/*
 * Checks how texts are looked up by language, how language codes become locales and how the chosen
 * language is stored. getText falls back to English when a language has no text, while
 * getVariableText leaves a missing text empty. LocalizationsScope is one shared instance, so the
 * tests that switch it end by setting English again. The storage tests call initialize() before
 * they read or write the choice.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/device_language.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/ff_localizations_delegate.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/internationalization/translations_catalogue.h"
#include "platform/preferences/preferences_store.h"

namespace {

// Builds a fresh object for each lookup, so the language held by the shared scope plays no part.
QString text(const char* languageCode, const char* key) {
    return FFLocalizations(FFLocalizations::createLocale(QLatin1String(languageCode))).getText(QLatin1String(key));
}

}  // namespace

TEST(FFLocalizationsLookup, FallbackContractHoldsInEveryLanguage) {
    for (const QString& code : FFLocalizations::languages()) {
        SCOPED_TRACE(code.toStdString());
        const FFLocalizations l(FFLocalizations::createLocale(code));
        // An unknown key gives an empty text rather than the key itself or an error.
        EXPECT_EQ(l.getText(QStringLiteral("no-such-key")), QString());
        // This key and the two after it read the same in each language, whether from its own entry
        // or from the English one.
        EXPECT_EQ(l.getText(QStringLiteral("qlfsel7d")), QStringLiteral("-"));
        EXPECT_EQ(l.getText(QStringLiteral("151l029k")), QStringLiteral(" "));
        EXPECT_EQ(l.getText(QStringLiteral("snp6s7w1")), QStringLiteral("("));
    }
}

TEST(FFLocalizationsLookup, EdgeCasesOfSingleEntries) {
    struct Case {
        const char* language;
        const char* key;
        QString expected;
    };
    // Only an absent or empty entry falls back to English; a blank counts as text, and nothing is
    // trimmed. Where English is empty too, as for 7a3xvetp in Korean, the result stays empty.
    const Case cases[] = {
        {"id", "ysu8lggs", QStringLiteral(" ")},             // no Indonesian text: the English blank
        {"id", "7a3xvetp", QString()},                       // no Indonesian text, English empty
        {"fr", "rz1m6xa4", QStringLiteral(" ")},             // a single blank stays a blank
        {"ja", "ysu8lggs", QStringLiteral("  を貯金しました")},  // blanks at the start are kept
        {"zh_Hans", "7a3xvetp", QStringLiteral("从用于")},   // text only in Chinese
        {"en", "7a3xvetp", QString()},
        {"ko", "7a3xvetp", QString()},
        {"hi", "09g03217", QStringLiteral("Cleared ")},      // empty Hindi falls back to English
        {"id", "hpznexxo", QStringLiteral("Lanjutkan")},
        {"vi", "hpznexxo", QStringLiteral("Continue")},
        {"zh_Hans", "g1j06heg", QStringLiteral("已有账户？")},
        {"es", "g1j06heg", QStringLiteral("¿Ya tienes una cuenta? ")},
        {"id", "4hqm55wq", QStringLiteral("4,8")},
        {"en_US", "g1j06heg", QStringLiteral("Already got an account? ")},  // a country never matches
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(c.language, c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST(FFLocalizationsLookup, SwitchingLanguageNeedsNoRebuild) {
    // The address is compared again at the end: both languages have to be served from the same
    // catalogue object, not from one rebuilt on each switch.
    const TranslationMap* before = &kTranslationsMap();
    auto& scope = LocalizationsScope::instance();
    scope.setLocale(FFLocalizations::createLocale(QStringLiteral("ja")));
    EXPECT_EQ(scope.getText(QStringLiteral("gd5ir7r9")), QStringLiteral("リンク先:"));
    scope.setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
    EXPECT_EQ(scope.getText(QStringLiteral("gd5ir7r9")), QStringLiteral("Linked to: "));
    EXPECT_EQ(&kTranslationsMap(), before);
}

TEST(FFLocalizationsVariableText, PicksTheExactLanguageWithoutFallback) {
    // French is left out on purpose for the last check, and the two Chinese texts differ so that a
    // mix-up of scripts shows.
    const VariableTexts texts{.enText = QStringLiteral("en"), .esText = QStringLiteral("es"),
                              .zhHansText = QStringLiteral("hans"), .zhHantText = QStringLiteral("hant")};
    const auto pick = [&](const char* code) {
        return FFLocalizations(FFLocalizations::createLocale(QLatin1String(code))).getVariableText(texts);
    };
    EXPECT_EQ(pick("zh_Hant"), QStringLiteral("hant"));
    EXPECT_EQ(pick("zh_Hans"), QStringLiteral("hans"));
    EXPECT_EQ(pick("en_US"), QStringLiteral("en"));
    // German is not among the supported languages and is treated as English. French is supported,
    // so its missing text stays empty.
    EXPECT_EQ(pick("de"), QStringLiteral("en"));
    EXPECT_EQ(pick("fr"), QString()) << "a missing text is empty, not English";
}

TEST(FFLocalizationsLocale, CreateLocaleAndSupportedLocales) {
    // The part after the underscore becomes the script, and the country stays unset.
    EXPECT_EQ(FFLocalizations::createLocale(QStringLiteral("zh_Hans")),
              (AppLocale{QStringLiteral("zh"), QStringLiteral("Hans"), std::nullopt}));
    // No check is made that the second part is a script, so a country code lands there as well.
    EXPECT_EQ(FFLocalizations::createLocale(QStringLiteral("en_US")).script, QStringLiteral("US"));
    EXPECT_EQ(FFLocalizations::createLocale(QStringLiteral("fr")), (AppLocale{QStringLiteral("fr"), {}, {}}));
    EXPECT_EQ(FFLocalizations::createLocale(QStringLiteral("zh_Hant")).toString(), QStringLiteral("zh_Hant"));

    // An empty country counts as none, but a real one makes the locale unsupported even when its
    // language is on the list.
    EXPECT_TRUE(FFLocalizationsDelegate::isSupported(AppLocale{QStringLiteral("en"), {}, QString()}));  // "en_"
    EXPECT_TRUE(FFLocalizationsDelegate::isSupported(FFLocalizations::createLocale(QStringLiteral("zh_Hans"))));
    EXPECT_TRUE(FFLocalizationsDelegate::isSupported(FFLocalizations::createLocale(QStringLiteral("zh_Hant"))));
    EXPECT_FALSE(FFLocalizationsDelegate::isSupported(AppLocale{QStringLiteral("en"), {}, QStringLiteral("US")}));
    EXPECT_FALSE(FFLocalizationsDelegate::isSupported(FFLocalizations::createLocale(QStringLiteral("de"))));
}

TEST(FFLocalizationsLocale, LanguagesComeInTheChoiceOrder) {
    // The order is part of the contract, so adding or moving a language means changing this text
    // too.
    EXPECT_EQ(FFLocalizations::languages().join(QLatin1Char(' ')),
              QStringLiteral("en vi zh_Hans es ja ko hi fr zh_Hant id"));
}

TEST(FFLocalizationsLocale, DeviceLanguageIsTheBareCurrentSubtag) {
    // iw, in and mo are outdated codes for Hebrew, Indonesian and Romanian and are replaced by the
    // current ones. Script and country are cut off after either separator, so zh-Hant-TW no longer
    // tells which Chinese script was meant.
    EXPECT_EQ(deviceLanguageOf(QStringLiteral("iw_IL")), QStringLiteral("he"));
    EXPECT_EQ(deviceLanguageOf(QStringLiteral("in")), QStringLiteral("id"));
    EXPECT_EQ(deviceLanguageOf(QStringLiteral("mo")), QStringLiteral("ro"));
    EXPECT_EQ(deviceLanguageOf(QStringLiteral("zh-Hant-TW")), QStringLiteral("zh"));
    EXPECT_EQ(deviceLanguageOf(QStringLiteral("en_US")), QStringLiteral("en"));
}

class StoredLanguageTest : public DataRootTest {};

TEST_F(StoredLanguageTest, ChoiceSurvivesARestartAndEmptyMeansNone) {
    runTask(FFLocalizations::initialize());
    // Nothing has been stored yet, which reads as no choice rather than as English.
    EXPECT_EQ(FFLocalizations::getStoredLocale(), std::nullopt);
    runTask(FFLocalizations::storeLocale(QStringLiteral("zh_Hans")));

    // Stands in for a restart: a new store on the same file replaces the old one, so the choice is
    // found only if it was written to disk. The path is read from the old store before install
    // replaces it.
    PreferencesStore::install(std::make_unique<PreferencesStore>(PreferencesStore::instance().filePath()));
    EXPECT_EQ(FFLocalizations::getStoredLocale(), FFLocalizations::createLocale(QStringLiteral("zh_Hans")));

    // An empty text under the key means the same as no entry.
    PreferencesStore::instance().setString(FFLocalizations::kLocaleStorageKey, QString());
    EXPECT_EQ(FFLocalizations::getStoredLocale(), std::nullopt);
}

TEST_F(StoredLanguageTest, SetAppLanguageSwitchesAtOnceAndStoresTheCode) {
    runTask(FFLocalizations::initialize());
    auto& scope = LocalizationsScope::instance();
    // The language changes before this call returns, so the next two checks need no waiting. The
    // write to the preferences may finish later, which is why it is polled for with waitUntil.
    scope.setAppLanguage(QStringLiteral("zh_Hant"));
    EXPECT_EQ(scope.languageCode(), QStringLiteral("zh_Hant"));
    EXPECT_EQ(FFLocalizations::of().getText(QStringLiteral("lw72d6pq")), QStringLiteral("在此登入"));
    EXPECT_TRUE(waitUntil([] {
        return PreferencesStore::instance().getString(FFLocalizations::kLocaleStorageKey) == QStringLiteral("zh_Hant");
    }));
    // The scope outlives this test, and Traditional Chinese would otherwise carry over into the
    // tests that follow.
    scope.setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
}
