/*
 * Checks texts and language choice as code asks for them, in four stages. Templates and plain
 * members are compared with literal texts per language, raw locale names are mapped to supported
 * codes, and the language of the app is resolved from the stored preference and the device's
 * locale. The last test covers wording that depends on a count or on grammatical gender. The
 * resolver test changes the process environment and the preferences store, so the order of its
 * blocks matters; the others pass the language in with each call, apart from one check of the
 * default.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "l10n/app_strings.h"
#include "l10n/chat_intent_strings.h"
#include "l10n/chat_page_strings.h"
#include "l10n/home_strings.h"
#include "l10n/recurring_strings.h"
#include "l10n/transactions_strings.h"
#include "l10n/language_code_resolver.h"
#include "l10n/quick_add_strings.h"
#include "platform/preferences/preferences_store.h"

namespace {

// Builds a localizations object for one language without touching the current one, so a single
// test can compare several languages side by side.
FFLocalizations in(const char* code) { return FFLocalizations(FFLocalizations::createLocale(QLatin1String(code))); }

// Sets the process's locale variables for one case and puts them back afterwards.
class ScopedLocaleEnvironment {
public:
    // In the usual POSIX order LC_ALL beats LC_MESSAGES, which beats LANG. The first two are
    // removed so that a value set on the machine running the tests cannot override the lang given
    // here. All three are saved before the first change.
    explicit ScopedLocaleEnvironment(const QByteArray& lang) {
        for (const char* name : kNames) saved_.append(qgetenv(name));
        qunsetenv("LC_ALL");
        qunsetenv("LC_MESSAGES");
        qputenv("LANG", lang);
    }
    ~ScopedLocaleEnvironment() {
        for (int i = 0; i < 3; ++i) {
            // qgetenv returns a null array for a variable that was not set and an empty one for a
            // variable set to nothing. Testing isNull rather than isEmpty keeps the two apart, so
            // an unset variable is removed again instead of coming back empty.
            if (saved_[i].isNull()) qunsetenv(kNames[i]);
            else qputenv(kNames[i], saved_[i]);
        }
    }

private:
    static constexpr const char* kNames[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    // Holds the old values in the order of kNames; the destructor pairs the two by index, so a new
    // name also needs its loop bound raised.
    QList<QByteArray> saved_;
};

}  // namespace

// The value stands first in Japanese and Hindi, inside the sentence in Korean and French, and the
// quotation marks change with the language too, so callers must pass the bare value and leave
// placing and quoting to the template.
TEST(QuickAddStrings, TemplatesPutTheValueWhereEachLanguageWantsIt) {
    EXPECT_EQ(QuickAddStrings::loggedMany(QStringLiteral("ja"), 3), QStringLiteral("3 件の取引を記録しました"));
    EXPECT_EQ(QuickAddStrings::loggedMany(QStringLiteral("ko"), 12), QStringLiteral("거래 12건을 기록했어요"));
    EXPECT_EQ(QuickAddStrings::loggedMany(QStringLiteral("en"), 2), QStringLiteral("Logged 2 transactions"));
    EXPECT_EQ(QuickAddStrings::tapToAdd(QStringLiteral("fr"), QStringLiteral("café 4")),
              QStringLiteral("Touchez pour ajouter « café 4 »."));
    EXPECT_EQ(QuickAddStrings::tapToAdd(QStringLiteral("en"), QStringLiteral("lunch 12")),
              QStringLiteral("Tap to add \"lunch 12\"."));
    EXPECT_EQ(QuickAddStrings::tapToAdd(QStringLiteral("hi"), QStringLiteral("x")),
              QStringLiteral("\"x\" जोड़ने के लिए टैप करें।"));
    EXPECT_EQ(QuickAddStrings::tapToOpenAndAdd(QStringLiteral("zh_Hant"), QStringLiteral("午餐")),
              QStringLiteral("點擊開啟 Dovra 記錄「午餐」。"));
    EXPECT_EQ(QuickAddStrings::loggedOne(QStringLiteral("zh_Hans"), QStringLiteral("咖啡")), QStringLiteral("已记录：咖啡"));
    // German has no text here and falls back to English.
    EXPECT_EQ(QuickAddStrings::yesterday(QStringLiteral("de")), QStringLiteral("Yesterday"));
    EXPECT_EQ(QuickAddStrings::untitledTransaction(QStringLiteral("id")), QStringLiteral("Transaksi"));
}

TEST(AppStrings, MembersFollowTheGivenLanguage) {
    for (const char* code : {"en", "fr", "ja", "vi"}) EXPECT_EQ(AppStrings::ok(in(code)), QStringLiteral("OK")) << code;
    EXPECT_EQ(AppStrings::ok(in("es")), QStringLiteral("Aceptar"));
    EXPECT_EQ(AppStrings::ok(in("zh_Hans")), QStringLiteral("好的"));
    EXPECT_EQ(AppStrings::ok(in("zh_Hant")), QStringLiteral("好的"));
    // A code with a region still finds its language: en_US reads as en.
    EXPECT_EQ(AppStrings::ok(in("en_US")), QStringLiteral("OK"));
    // These languages use one word for singular and plural, so the equality is intended; Hindi
    // below has two forms.
    for (const char* code : {"id", "ja", "ko", "vi", "zh_Hans", "zh_Hant"}) {
        EXPECT_EQ(AppStrings::subcategory(in(code)), AppStrings::subcategories(in(code))) << code;
    }
    EXPECT_NE(AppStrings::subcategory(in("hi")), AppStrings::subcategories(in("hi")));
    EXPECT_EQ(AppStrings::dovraIsland(in("ko")), QStringLiteral("도브라의 섬"));
    EXPECT_EQ(AppStrings::recurringRateNote(QStringLiteral("€5.00"), in("zh_Hans")),
              QStringLiteral("≈ €5.00（按当天市场汇率）"));
    EXPECT_EQ(AppStrings::noExchangeRateFor(QStringLiteral("JPY"), in("ja")), QStringLiteral("JPY の為替レートはまだありません。"));
    EXPECT_EQ(AppStrings::cancel(), AppStrings::cancel(FFLocalizations::of())) << "defaults to the current language";
}

TEST(NormaliseLanguageCode, MapsRawLocalesToTheTenCodes) {
    struct Case {
        const char* raw;
        std::optional<QString> expected;
    };
    // Hyphen and underscore are both accepted and letter case is ignored, as "FR_fr" gives fr. For
    // Chinese a named script or the region decides: TW, HK and MO give zh_Hant, while CN or no
    // region gives zh_Hans. An unsupported language yields nullopt rather than English, which
    // leaves the choice of fallback to the caller.
    const Case cases[] = {
        {"zh-Hant-TW", QStringLiteral("zh_Hant")}, {"zh_TW", QStringLiteral("zh_Hant")},
        {"zh_HK", QStringLiteral("zh_Hant")},      {"zh-MO", QStringLiteral("zh_Hant")},
        {"zh_CN", QStringLiteral("zh_Hans")},      {"zh-Hans", QStringLiteral("zh_Hans")},
        {"zh", QStringLiteral("zh_Hans")},         {"FR_fr", QStringLiteral("fr")},
        {"id_ID", QStringLiteral("id")},           {"de_DE", std::nullopt},
        {"pt-BR", std::nullopt},                   {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(normaliseLanguageCode(QLatin1String(c.raw)), c.expected) << c.raw;
}

class ResolveLanguageCodeTest : public DataRootTest {};

// The first block stores no choice and expects the device's language, so the test relies on
// starting without a supported one. Later blocks share the same store, and each
// ScopedLocaleEnvironment ends with its block, before the next one saves the variables.
TEST_F(ResolveLanguageCodeTest, StoredChoiceThenDeviceThenEnglish) {
    {
        ScopedLocaleEnvironment device("zh_TW.UTF-8");
        EXPECT_EQ(runTask(resolveLanguageCode()), QStringLiteral("zh_Hant"));
    }
    {
        // Portuguese is not supported, so with nothing stored the result is English. The same
        // device stays in force while the stored choice changes, which shows zh_Hant winning over
        // it and "xx" being passed over.
        ScopedLocaleEnvironment device("pt_BR.UTF-8");
        EXPECT_EQ(runTask(resolveLanguageCode()), QStringLiteral("en"));
        PreferencesStore::instance().setString(FFLocalizations::kLocaleStorageKey, QStringLiteral("zh_Hant"));
        EXPECT_EQ(runTask(resolveLanguageCode()), QStringLiteral("zh_Hant"));
        PreferencesStore::instance().setString(FFLocalizations::kLocaleStorageKey, QStringLiteral("xx"));
        EXPECT_EQ(runTask(resolveLanguageCode()), QStringLiteral("en")) << "an unsupported choice is ignored";
    }
    {
        ScopedLocaleEnvironment device("ko_KR.UTF-8");
        // The store still holds "xx" from the block above, so it is overwritten before the
        // device's ko_KR is expected to decide.
        PreferencesStore::instance().setString(FFLocalizations::kLocaleStorageKey, QString());
        EXPECT_EQ(runTask(resolveLanguageCode()), QStringLiteral("ko"));
    }
}

// Counted words agree with their count in the languages that inflect them (French
// keeps zero singular), intervals read in the language, and a kind of record takes
// the article of its gender in place of "un(a)".
TEST(CountedTexts, AgreeWithTheirCountAndGender) {
    struct Case {
        const char* language;
        // A plain function pointer, so the lambdas below must stay free of captures to convert to
        // it. They give texts with different signatures one shape, and the interval ones also fix
        // the unit.
        QString (*text)(int, const FFLocalizations&);
        int count;
        const char* expected;
    };
    const auto selected = [](int n, const FFLocalizations& l) { return TransactionStrings::selectedCount(n, l); };
    const auto viewing = [](int n, const FFLocalizations& l) { return TransactionStrings::viewingWallets(n, l); };
    const auto homeViewing = [](int n, const FFLocalizations& l) { return HomeStrings::viewingWallets(n, l); };
    const auto deleteTitle = [](int n, const FFLocalizations& l) { return ChatPageStrings::deleteMessagesTitle(n, l); };
    const auto months = [](int n, const FFLocalizations& l) { return RecurringStrings::interval(n, "Month", l); };
    const auto weeks = [](int n, const FFLocalizations& l) { return RecurringStrings::interval(n, "Week", l); };
    const auto years = [](int n, const FFLocalizations& l) { return RecurringStrings::interval(n, "Year", l); };
    // Zero is tested in French because it takes the singular there: 0 gives "0 sélectionnée" and 3
    // gives "3 sélectionnées". The delete title uses its count just to choose the form and shows
    // no number, while Japanese, Korean and Chinese attach the unit to the number without a space.
    const Case cases[] = {
        {"es", selected, 1, "1 seleccionada"},       {"es", selected, 2, "2 seleccionadas"},
        {"fr", selected, 0, "0 sélectionnée"},       {"fr", selected, 3, "3 sélectionnées"},
        {"en", viewing, 1, "Viewing 1 wallet"},      {"en", viewing, 2, "Viewing 2 wallets"},
        {"es", viewing, 1, "Viendo 1 cartera"},      {"es", homeViewing, 3, "Viendo 3 carteras"},
        {"fr", homeViewing, 1, "Affichage de 1 portefeuille"},
        {"en", deleteTitle, 1, "Delete message?"},   {"en", deleteTitle, 4, "Delete messages?"},
        {"es", deleteTitle, 1, "¿Eliminar mensaje?"}, {"fr", deleteTitle, 1, "Supprimer le message ?"},
        {"en", months, 1, "1 month"},                {"en", weeks, 2, "2 weeks"},
        {"es", months, 1, "1 mes"},                  {"es", months, 6, "6 meses"},
        {"fr", years, 1, "1 an"},                    {"hi", months, 2, "2 महीने"},
        {"ja", months, 1, "1か月"},                  {"ko", weeks, 2, "2주"},
        {"zh_Hant", years, 3, "3年"},                {"vi", weeks, 1, "1 tuần"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(c.text(c.count, in(c.language)), QString::fromUtf8(c.expected));
    }
    // The unit is neither translated nor given a plural ending, even with a count of 2.
    EXPECT_EQ(RecurringStrings::interval(2, "Fortnight", in("es")), "2 Fortnight") << "an unknown unit stays as stored";

    // The kind of record is turned into a noun with its article first, then placed in the
    // sentence. Both steps need the same language: "budget" becomes "un presupuesto" and "debt"
    // becomes "una deuda" in Spanish, "une dette" in French.
    EXPECT_EQ(ChatIntentStrings::createResourceHint(ChatIntentStrings::resourceWithArticle("budget", in("es")), in("es")),
              "Puedes crear un presupuesto en la pestaña Money Tools.");
    EXPECT_EQ(ChatIntentStrings::createInMoneyToolsMessage(ChatIntentStrings::resourceWithArticle("debt", in("es")), in("es")),
              "Crear una deuda se hace en la pestaña Money Tools. ¿Quieres ir ahora?");
    EXPECT_EQ(ChatIntentStrings::createResourceHint(ChatIntentStrings::resourceWithArticle("debt", in("fr")), in("fr")),
              "Tu peux créer une dette dans l'onglet Money Tools.");
    // Spanish says "cartera" for a wallet throughout.
    EXPECT_EQ(AppStrings::wallet(in("es")), "Cartera");
    EXPECT_EQ(AppStrings::cashWallet(in("es")), "Cartera de efectivo");
    EXPECT_TRUE(HomeStrings::walletsLoadFailed(in("es")).contains("carteras"));
}
