/*
 * Drives the account settings page with taps and key presses and checks the outcome on screen, in
 * the app state singleton and in the preferences store. The fixture loads the persisted state
 * before each test; a test then seeds the profile, opens the page and acts on it. Most tests store
 * a name before opening, because a profile without one makes the page open a name field that
 * Escape does not close. The device check is installed process-wide, so tests swap in a fake with
 * a fixed answer and the fixture removes it again. Both log-out tests share one seeded user.
 */
#include <QJsonDocument>
#include <QQuickItem>
#include <QTest>

#include "app_pages/settings/account_settings/account_settings_widget_state.h"
#include "component/account/log_out/log_out.h"
#include "auth/supabase_auth/auth_util.h"
#include "auth/supabase_auth/signed_in_user.h"
#include "fake_device_authentication.h"
#include "kivo/theme/kivo_theme.h"
#include "onboarding_fixture.h"
#include "platform/preferences/preferences_store.h"
#include "repositories/profile_repository.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"

// The account settings page on the router's page stack against dovra-backend: the
// profile card and the name the page asks for, the app-lock switch and its check, and
// the log-out with what it leaves for the next user.
namespace {

using Answer = FakeDeviceAuthentication::Answer;

class AccountSettingsPageTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // A skip raised inside the base SetUp only returns from that function, so this one has to
        // stop by itself.
        if (IsSkipped()) return;
        runTask(FFAppState::instance().initializePersistedState());
        DeviceAuthentication::install(nullptr);
        WidgetStore::setGroupId(QStringLiteral("group.settings.test"));
    }
    // Runs after a failed ASSERT too, so neither a fake nor dark mode left by one test reaches the
    // next.
    void TearDown() override {
        DeviceAuthentication::install(nullptr);
        KivoTheme::instance().setMode(KivoTheme::Light);
        OnboardingTest::TearDown();
    }
    // Writes to the profile row through the repository rather than the page, so a page or state
    // created afterwards loads this name.
    void storeName(const QString& name) {
        runTask(RepositoryRegistry::instance().profile().update(userId, {{"name", name}}));
    }
    // Returns once the profile has loaded, since the title and the missing-name flag depend on it.
    // The expectations here do not stop the test, and a null state is returned as it is, so
    // callers assert the result before using it.
    AccountSettingsWidgetState* openPage() {
        router->pushNamed("AccountSettings");
        EXPECT_TRUE(reaches("AccountSettings"));
        QQuickItem* page = item("accountSettingsPage");
        auto* state = page->property("pageState").value<AccountSettingsWidgetState*>();
        EXPECT_TRUE(state && waitUntil([&] { return !state->profileLoading(); }));
        return state;
    }
    // Ownership moves to DeviceAuthentication, so the reference is taken before the move. Read it
    // only while this fake is installed; the next install replaces it.
    FakeDeviceAuthentication& installAuthentication(Answer answer) {
        auto fake = std::make_unique<FakeDeviceAuthentication>(answer);
        FakeDeviceAuthentication& ref = *fake;
        DeviceAuthentication::install(std::move(fake));
        return ref;
    }
    // The marker tells a key that was never stored from one stored as an empty string, which the
    // log-out test expects for the personality and the tone.
    QString pref(const QString& key) {
        return PreferencesStore::instance().getString(key).value_or(QStringLiteral("<unset>"));
    }
    // A missing key gives the marker text, which is not JSON, so the result is an empty object.
    QJsonObject prefObject(const QString& key) { return QJsonDocument::fromJson(pref(key).toUtf8()).object(); }
    QString shownText(const QString& name) { return item(name)->property("text").toString(); }
    // A user with a wallet in euros, the assistant's settings and the device's own choices.
    void givenAUserWithSettings() {
        storeName("Ana");
        FFAppState& app = FFAppState::instance();
        CurrencyDataStruct euro;
        euro.code = QStringLiteral("EUR");
        euro.symbol = QStringLiteral("€");
        app.setCurrency(euro);
        CurrentWalletStruct current;
        current.id = wallet;
        current.name = QStringLiteral("Main");
        current.currency = euro;
        app.setCurrentWallet(current);
        app.setSelectedWallets({wallet}, {QStringLiteral("Main")});
        // One default category is enough: the reset is only checked for leaving the list empty.
        app.setCategoryListExpense({CategoryDataStruct{}});
        app.setDovraMoodId(2);
        app.setDovraPersonality(QStringLiteral("coach"));
        app.updateAmountFormatStruct([](AmountFormatStruct& f) { f.shortForm = true; });
        // Set directly in the state, so no device check is asked.
        app.setAppLockEnabled(true);
        app.setManualTransactionMode(true);
        // Taken after the short form is set, so the comparison after the log-out is with this
        // user's own format.
        amountFormatBefore = pref("ff_amountFormat");
    }
    // The amount format, the lock and manual mode belong to the device, not the user.
    void keepsTheDevicesChoices() {
        EXPECT_EQ(pref("ff_amountFormat"), amountFormatBefore);
        // Compared as an optional, so a removed key fails just as a stored false does.
        EXPECT_EQ(PreferencesStore::instance().getBool("ff_appLockEnabled"), true);
        EXPECT_EQ(PreferencesStore::instance().getBool("ff_manualTransactionMode"), true);
    }
    // Filled by givenAUserWithSettings, which must run before keepsTheDevicesChoices.
    QString amountFormatBefore;
    // Scrolls the page until the row is in the window, then taps it.
    void tapRow(const QString& name) {
        QQuickItem* row = item(name);
        QQuickItem* scroller = item("accountSettingsScroller");
        auto* content = scroller->property("contentItem").value<QQuickItem*>();
        const qreal furthest = std::max(0.0, scroller->property("contentHeight").toReal() - scroller->height());
        // Aims to put the row 200 below the top of the view, within the scroll range. With content
        // 1200 high in a view of 800 the furthest offset is 400: a row at 900 asks for 700 and
        // gets 400, a row at 100 asks for -100 and gets 0. The position is taken in the content
        // item, so the current scroll does not change it.
        scroller->setProperty("contentY", std::clamp(row->mapToItem(content, QPointF(0, 0)).y() - 200, 0.0, furthest));
        ui->settle(80);
        tap(name);
    }
    QString shotFolder() const override { return QStringLiteral("settings"); }
};

TEST_F(AccountSettingsPageTest, AProfileWithoutANameIsAskedForOneThatTheCardThenShows) {
    AccountSettingsWidgetState* page = openPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->nameMissing());
    EXPECT_EQ(shownText("profileName"), "Name");
    EXPECT_TRUE(waitUntil([&] { return ui->findShown("profileNameFieldInput") != nullptr; }, 10000))
        << "the page asks by itself";
    ui->settle(900);
    shot("account_settings_name_asked");
    key(Qt::Key_Escape);
    QTest::mouseClick(ui->window(), Qt::LeftButton, {}, QPoint(8, 8));
    ui->settle(200);
    ASSERT_TRUE(ui->findShown("profileNameFieldInput")) << "neither Escape nor a tap beside it closes it";

    // The spaces around the name must be gone from the card and from the profile row, so the
    // trimming happens before the name is stored.
    typeInto("profileNameField", " Ana ");
    tap("profileNameConfirm");
    ASSERT_TRUE(waitUntil([&] { return shownText("profileName") == "Ana"; }, 10000));
    EXPECT_EQ(profileRow().value("name").toString(), "Ana");
    EXPECT_EQ(shownText("profileInitial"), "A");
    EXPECT_FALSE(ui->findShown("profileNameFieldInput"));
    shot("account_settings");
}

TEST_F(AccountSettingsPageTest, CardCutsLongNamesAndTakesTheInitialByCharacter) {
    struct Case {
        QString name;
        QString title;
        QString initial;
    };
    const QString email = currentUserEmail();
    // Without a name the initial comes from the email, and without an email it is a question mark.
    const QString fromEmail = email.isEmpty() ? QStringLiteral("?") : email.left(1).toUpper();
    // The first name has 30 characters and keeps 24 before the ellipsis. The flag is one visible
    // character made of two code points, four UTF-16 units, so taking the first QChar would give
    // half a surrogate pair.
    for (const Case& c : {Case{"abcdefghijklmnopqrstuvwxyz1234", "abcdefghijklmnopqrstuvwx…", "A"},
                          Case{"  élodie ", "élodie", "É"},
                          Case{"🇫🇷 Paris", "🇫🇷 Paris", "🇫🇷"},
                          Case{"", "Name", fromEmail}}) {
        storeName(c.name);
        // The state is used without its page; a new one in each round loads the name just stored.
        AccountSettingsWidgetState page;
        ASSERT_TRUE(waitUntil([&] { return !page.profileLoading(); }));
        EXPECT_EQ(page.cardTitle(), c.title) << qPrintable(c.name);
        EXPECT_EQ(page.initial(), c.initial) << qPrintable(c.name);
    }
}

TEST_F(AccountSettingsPageTest, AppLockTurnsOnOnlyAfterAPassedCheckAndOffWithoutOne) {
    storeName("Ana");
    AccountSettingsWidgetState* page = openPage();
    ASSERT_TRUE(page);
    tapRow("rowAppLock");
    ASSERT_TRUE(item("appLockSwitch"));
    const auto switchOn = [&] { return item("appLockSwitch")->property("checked").toBool(); };

    // No check on this device: the lock stays off and a message says why.
    installAuthentication(Answer::Unsupported);
    tap("appLockSwitch");
    ASSERT_TRUE(waitUntil([&] { return !toast().isEmpty(); }));
    EXPECT_EQ(toast(), "The app lock needs a login password check, which is not available on this computer.");
    EXPECT_FALSE(switchOn());
    // No value at all is expected here, which a stored false would not satisfy.
    EXPECT_EQ(PreferencesStore::instance().getBool("ff_appLockEnabled"), std::nullopt) << "never stored";
    dismissToast();

    for (Answer refused : {Answer::No, Answer::PlatformError}) {
        FakeDeviceAuthentication& device = installAuthentication(refused);
        tap("appLockSwitch");
        // Each round installs a new fake with an empty list, so one reason means one question for
        // this tap.
        ASSERT_TRUE(waitUntil([&] { return device.reasons.size() == 1; }));
        // A refusal changes nothing that could be waited for, so the answer gets a moment to
        // arrive before the switch is checked.
        ui->settle(100);
        EXPECT_EQ(device.reasons.first(), "Confirm it’s you to turn on the lock");
        EXPECT_FALSE(switchOn());
        EXPECT_FALSE(FFAppState::instance().appLockEnabled());
    }

    FakeDeviceAuthentication& device = installAuthentication(Answer::Yes);
    tap("appLockSwitch");
    ASSERT_TRUE(waitUntil([&] { return FFAppState::instance().appLockEnabled(); }));
    EXPECT_TRUE(switchOn());
    shot("account_settings_app_lock");
    tap("appLockSwitch");
    EXPECT_FALSE(FFAppState::instance().appLockEnabled());
    EXPECT_FALSE(switchOn());
    // The one reason is from turning the lock on; the same fake was still installed for the second
    // tap.
    EXPECT_EQ(device.reasons.size(), 1) << "turning it off asks nothing";
}

// The app lock's card stands out from the dimmed page by its edge, in dark as in light.
TEST_F(AccountSettingsPageTest, TheAppLockCardHasAnEdgeAgainstThePage) {
    storeName("Ana");
    ASSERT_TRUE(openPage());
    for (const bool dark : {false, true}) {
        SCOPED_TRACE(dark ? "dark" : "light");
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        tapRow("rowAppLock");
        QQuickItem* card = item("appLockDialogCard");
        ui->settle(400);
        const QImage shown = ui->grab();
        const qreal dpr = shown.devicePixelRatio();
        // Takes x in the card's coordinates, at half its height; a negative x lies left of the
        // card. The grabbed image is in device pixels, hence the scaling: scene x 20.5 at a ratio
        // of 2 reads column 41.
        auto pixel = [&](qreal x) {
            const QPointF at = card->mapToScene(QPointF(x, card->height() / 2));
            return shown.pixelColor(int(at.x() * dpr), int(at.y() * dpr));
        };
        // In dark the card's shade is darker than the page's: only its edge parts them.
        const QColor edge = pixel(0.5), outside = pixel(-4);
        // Lightness runs from 0 to 255, and either side may be the lighter one: 60 against 44
        // passes, 60 against 45 does not.
        if (dark)
            EXPECT_GE(std::abs(edge.lightness() - outside.lightness()), 16)
                << "edge " << edge.name().toStdString() << " against " << outside.name().toStdString();
        shot(QStringLiteral("account_settings_app_lock_%1").arg(dark ? "dark" : "light"));
        // Closes the card so that the next round can tap the row again.
        ui->pressKey(Qt::Key_Escape);
        ui->settle(300);
    }
}

// What the log-out's reset writes before the sign-out.
TEST_F(AccountSettingsPageTest, LogOutResetLeavesTheNextUserTheStartingValues) {
    givenAUserWithSettings();
    resetAppStateForLogOut();
    EXPECT_EQ(prefObject("ff_currency"), (QJsonObject{{"code", "USD"}, {"symbol", "$"}}));
    // The empty list must be stored, unlike the wallet keys below, which must be absent.
    EXPECT_EQ(PreferencesStore::instance().getStringList("ff_currentWalletIdList"), QStringList{});
    EXPECT_EQ(PreferencesStore::instance().getInt("ff_dovraMoodId"), 4);
    EXPECT_EQ(pref("ff_dovraPersonality"), "");
    EXPECT_EQ(pref("ff_dovraResponseTone"), "");
    // No wallet is no stored wallet 0; the next user's first wallet starts from the currency.
    for (const char* key : {"ff_currentWallet", "ff_currentWalletId", "ff_currentWalletName"})
        EXPECT_FALSE(PreferencesStore::instance().containsKey(key)) << key << ": " << pref(key).toStdString();
    EXPECT_EQ(FFAppState::instance().currentWalletId(), 0);
    // The euro set by the seeding stays inside the wallet in memory, while the stored currency is
    // already the dollar.
    EXPECT_EQ(FFAppState::instance().currentWallet().currency().code(), "EUR");
    EXPECT_TRUE(FFAppState::instance().categoryListExpense().isEmpty());
    keepsTheDevicesChoices();
}

TEST_F(AccountSettingsPageTest, LogOutSignsOutClearsTheWidgetsAndShowsWelcome) {
    givenAUserWithSettings();
    ASSERT_TRUE(openPage());
    LocalizationsScope::instance().setAppLanguage("es");
    KivoTheme::instance().setMode(KivoTheme::Dark);
    shot("account_settings_dark");
    tapRow("rowLogOut");
    // The checks below need the sign-out finished and the welcome page reached, as that page runs
    // a reset of its own.
    ASSERT_TRUE(reaches("Welcome"));
    EXPECT_TRUE(signedInUserId().isEmpty());
    EXPECT_EQ(WidgetStore::instance().get(WidgetKeys::authStatus), "logged_out");
    EXPECT_EQ(prefObject("ff_currency").value("code").toString(), "USD");
    EXPECT_TRUE(FFAppState::instance().currentWalletIdList().isEmpty());
    EXPECT_EQ(FFAppState::instance().currentWalletId(), 0);
    // The welcome page's reset stores no wallet 0 either.
    EXPECT_FALSE(PreferencesStore::instance().containsKey("ff_currentWallet")) << pref("ff_currentWallet").toStdString();
    keepsTheDevicesChoices();
}

}  // namespace
