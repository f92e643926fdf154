/*
 * Runs the first-entry, ways-to-add and e-mail capture pages through the router and compares what
 * they show with the rows the backend holds. One fixture prepares two categories and a dollar
 * currency, and a second one builds on it with a recording URL opener and euros. The tests type
 * and tap as a user would, poll until a phase or route is reached, and then query the backend or
 * the local repository. Faults injected into the backend produce the failed sends. Currency,
 * language, theme and the URL opener are process-wide state, which the tests set before the step
 * that depends on them.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QScopeGuard>

#include "app_pages/onboarding/on_boarding_add_text/on_boarding_add_text_widget_state.h"
#include "app_pages/onboarding/on_boarding_email_capture/on_boarding_email_capture_widget_state.h"
#include "component/category/uncategorised_category_selection/uncategorised_sheet_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "l10n/onboarding_entry_strings.h"
#include "onboarding_fixture.h"
#include "platform/build_settings/build_settings.h"
#include "platform/clipboard/clipboard.h"
#include "platform/remote_config/remote_config_service.h"
#include "platform/url_opener/url_opener.h"

// The first entry, the ways-to-add step and the e-mail capture step on the router's page
// stack against dovra-backend with the local database synced: what a send writes and
// shows, its failures, what Retry and the ways-to-add step remove, and the e-mail demo
// through the backend's capture-mail hook.
namespace {

class OnboardingFirstEntryTest : public OnboardingTest {
protected:
    void SetUp() override {
        OnboardingTest::SetUp();
        // A skip in the base SetUp returns only from that function, so without this check the
        // lines below would run on a fixture that was never prepared.
        if (IsSkipped()) return;
        uncategorised = newCategory(wallet, "Uncategorised", "Expense");
        transport = newCategory(wallet, "Transport", "Expense");
        setCurrency("USD", "$");
    }
    void TearDown() override {
        // The derived fixture installs the address of its own member as the opener, so the pointer
        // is withdrawn before that member is destroyed.
        UrlOpener::install(nullptr);
        OnboardingTest::TearDown();
    }
    // The currency is kept in two places, on its own and inside the current wallet, and both must
    // agree. The wallet is read, changed and set again so that its other fields stay as they were.
    static void setCurrency(const QString& code, const QString& symbol) {
        CurrencyDataStruct currency;
        currency.code = code;
        currency.symbol = symbol;
        FFAppState::instance().setCurrency(currency);
        CurrentWalletStruct current = FFAppState::instance().currentWallet();
        current.currency = currency;
        FFAppState::instance().setCurrentWallet(current);
    }
    OnBoardingAddTextWidgetState* entryState() {
        return qobject_cast<OnBoardingAddTextWidgetState*>(
            item("onBoardingAddTextPage")->property("pageState").value<QObject*>());
    }
    void openFirstEntry() {
        router->goNamed("OnBoardingAddText");
        // A failed ASSERT ends only this helper, which is also why it returns void; the calling
        // test carries on.
        ASSERT_TRUE(reaches("OnBoardingAddText"));
        ui->settle(300);  // the opening loads
    }
    using Phase = OnBoardingAddTextWidgetState::Phase;
    // Answers the Uncategorised question of each saved row by keeping it.
    bool reachesPhase(Phase phase, int ms = 15000) {
        // The sheet is answered inside the polled condition because a send may save several rows,
        // and each can raise a sheet of its own while the wait is running.
        return waitUntil([&] {
            if (auto* sheet = UncategorisedSheetPresenter::instance().current()) sheet->keepUncategorised();
            return entryState()->phase() == phase;
        }, ms);
    }
    void sendText(const QString& text) {
        typeInto("firstEntryField", text);
        tap("firstEntrySend");
    }
    // The user's demonstration rows on the backend, oldest first.
    QJsonArray demoRows() {
        // The filter takes the flag, the user and the wallet together, so neither an ordinary
        // entry nor another member's flagged row is counted. Ordering by id makes index 0 the
        // first row saved.
        return backendRows("input?is_onboarding=eq.true&order=id&user_id=eq." + userId + "&wallet_id=eq." + QString::number(wallet));
    }
    bool exists(qint64 id) { return backendRows("input?id=eq." + QString::number(id)).size() == 1; }
    qint64 uncategorised = 0, transport = 0;
    QString noticeTitle() {
        // An empty title stands for no dialog, which lets the tests wait for a notice by waiting
        // for text.
        DialogRequest* dialog = AppPresenter::instance().currentDialog();
        return dialog ? dialog->title() : QString();
    }
};

TEST_F(OnboardingFirstEntryTest, TheExampleSuitsTheCurrencyAndTheLanguage) {
    const struct {
        const char* code;
        const char* language;
        const char* hint;
        const char* prompt;
    } cases[] = {{"VND", "en", "dinner 200k", "Try entering \"dinner 200k\""},
                 {"JPY", "ja", "夕食2000", "「夕食2000」を試しに入力してみてください"},
                 {"EUR", "en", "dinner 20", "Try entering \"dinner 20\""},
                 {"KRW", "ko", "저녁 20000", "\"저녁 20000\"을 입력해 보세요"},
                 {"", "en", "dinner 20", "Try entering \"dinner 20\""}};
    // Currency and language are set before the page is opened, so each round checks the example
    // the page picks on opening. The last case has no currency code and expects the plain "dinner
    // 20".
    for (const auto& c : cases) {
        setCurrency(c.code, "");
        LocalizationsScope::instance().setAppLanguage(c.language);
        openFirstEntry();
        EXPECT_EQ(item("firstEntryFieldInput")->property("placeholderText").toString(), QString::fromUtf8(c.hint)) << c.code;
        EXPECT_EQ(item("firstEntryBubble")->property("text").toString(), QString::fromUtf8(c.prompt)) << c.code;
    }
}

// Two transactions, the card, Retry removing only them, a new send removed by the
// ways-to-add step locally too, and the e-mail step switched off.
TEST_F(OnboardingFirstEntryTest, ASendIsSavedShownAndRemovedAgainAlone) {
    // This entry is not a demonstration row. It has to survive both removals, and its 30 also
    // counts against the budget below.
    const qint64 earlier = addEntry("Groceries", 30, QDate::currentDate().toString(Qt::ISODate) + "T10:00:00", food);
    const QString invite = inviteOf(wallet, signedInUser());
    join(other, wallet, invite);
    // Bob's row carries the onboarding flag in the same wallet, so a removal that filtered by
    // wallet and flag but not by user would delete it and fail the checks below.
    const qint64 members =
        http->insert("input", {{"item", "Bob's lunch"}, {"amount", 9}, {"type", "Expense"}, {"wallet_id", wallet},
                               {"user_id", other.id}, {"is_onboarding", true}, {"date", "2025-05-02T00:00:00"}}, other)
            .value("id")
            .toInteger();
    // The budget starts on the first of the current month, so entries dated today fall inside its
    // period on whatever day the test runs.
    const qint64 budget =
        http->insert("budget", {{"title", "Eating out"}, {"amount", 100}, {"user_id", userId}, {"wallet_id", wallet},
                                {"recurrence", "monthly"}, {"start_date", QDate::currentDate().toString("yyyy-MM-01")}},
                     signedInUser())
            .value("id")
            .toInteger();
    http->insert("budget_category_links", {{"budget_id", budget}, {"category_id", food}}, signedInUser());

    openFirstEntry();
    shot("on_boarding_add_text_idle");
    // Sending with nothing typed must show the field's error.
    tap("firstEntrySend");
    EXPECT_EQ(item("firstEntryFieldError")->property("text").toString(), "Message should not be empty.");

    sendText("dinner 20 and taxi 8");
    ASSERT_TRUE(reachesPhase(Phase::Replied));
    const QJsonArray rows = demoRows();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].toObject()["item"].toString().toLower(), "dinner");
    // One message gave two rows, and only the first keeps its text; the second has null there.
    EXPECT_EQ(rows[0].toObject()["message_in"].toString(), "dinner 20 and taxi 8");
    EXPECT_TRUE(rows[1].toObject()["message_in"].isNull());
    EXPECT_EQ(rows[1].toObject()["item"].toString().toLower(), "taxi");
    // The first 19 characters are the date and time to the second, which leaves out a fraction or
    // zone that may follow.
    EXPECT_EQ(rows[0].toObject()["date"].toString().left(19), QDate::currentDate().toString(Qt::ISODate) + "T00:00:00");
    // The step names the wallet's categories as "Food(id:12)": each row finds its own.
    EXPECT_EQ(rows[0].toObject()["category_id"].toInteger(), food);
    EXPECT_EQ(rows[1].toObject()["category_id"].toInteger(), transport);
    // The card is loaded separately from the reply, so reaching Replied does not yet mean that its
    // rows are there.
    ASSERT_TRUE(waitUntil([&] { return !entryState()->cardLoading(); }));
    const QVariantList card = entryState()->cardRows();
    ASSERT_EQ(card.size(), 2);
    // The budget of Food: 100 less the earlier Food entry and the dinner.
    const QVariantList sentence = card[0].toMap().value("budget").toMap().value("parts").toList();
    ASSERT_FALSE(sentence.isEmpty());
    // 100 - 30 - 20 = 50: the taxi's 8 belongs to Transport and takes nothing from this budget.
    EXPECT_EQ(sentence[0].toMap().value("text").toString(), "$50");
    EXPECT_FALSE(card[1].toMap().contains("budget")) << "Transport has no budget";
    // The card says that the rows are an example, which the next step removes.
    EXPECT_TRUE(ui->findShown("firstEntryExampleNote"));
    EXPECT_EQ(item("firstEntryExampleNote")->property("text").toString(), OnboardingEntryStrings::exampleNote());
    ASSERT_EQ(sentence.size(), 6);
    EXPECT_EQ(sentence[4].toMap().value("text").toString(), "Eating out");
    EXPECT_EQ(HapticFeedback::instance().count(HapticFeedback::Impact::Light), 1);
    shot("on_boarding_add_text_replied");

    tap("firstEntryRetry");
    // The phase is checked at once after the tap, while the removal on the backend is waited for.
    EXPECT_EQ(entryState()->phase(), Phase::Idle);
    ASSERT_TRUE(waitUntil([&] { return demoRows().isEmpty(); }));
    EXPECT_TRUE(exists(members)) << "another member's entry stays";
    EXPECT_TRUE(exists(earlier));

    sendText("lunch 12");
    ASSERT_TRUE(reachesPhase(Phase::Replied));
    const qint64 demo = entryState()->writtenIds().value(0);
    ASSERT_GT(demo, 0);
    // The row must first arrive in the local database; otherwise the later check that it is gone
    // could pass without anything having been removed.
    ASSERT_TRUE(waitUntil([&] { return runTask(repos().input().queryByServerId(demo)).has_value(); }));

    // With emailCaptureOnboarding false, Continue on the ways-to-add step leads straight to the
    // notification step.
    RemoteConfigService::instance().setDefaults({{"powersync_enabled", "true"},
                                                 {"powersync_tables", "input,wallet,category,subcategory,profile"},
                                                 {"emailCaptureOnboarding", "false"}});
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingAddOption"));
    shot("on_boarding_add_option");
    ASSERT_TRUE(waitUntil([&] { return !runTask(repos().input().queryByServerId(demo)).has_value(); }))
        << "the local copy goes too";
    EXPECT_TRUE(demoRows().isEmpty());
    EXPECT_TRUE(exists(members));
    EXPECT_TRUE(runTask(repos().input().queryByServerId(earlier)));
    key(Qt::Key_Escape);
    EXPECT_EQ(topRoute(), "OnBoardingAddOption") << "not left backwards";
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
}

TEST_F(OnboardingFirstEntryTest, AFailedSendKeepsTheTextAndSavesNothing) {
    const QString support = BuildSettings::instance().supportEmail;
    // Only the 403 has a notice of its own. A 500, a 200 whose transaction carries the date "May
    // 2", and an answer delayed by 31 seconds all end in the server notice.
    const struct {
        QJsonObject fault;
        QString notice;
    } cases[] = {
        {{{"status", 403}}, OnboardingEntryStrings::locationBlocked(support)},
        {{{"status", 500}}, OnboardingEntryStrings::serverIssues(support)},
        {{{"status", 200}, {"body", QJsonObject{{"transactions", QJsonArray{QJsonObject{{"item", "x"}, {"date", "May 2"}}}}}}},
         OnboardingEntryStrings::serverIssues(support)},
        {{{"delay_ms", 31000}}, OnboardingEntryStrings::serverIssues(support)},
    };
    openFirstEntry();
    for (const auto& c : cases) {
        QJsonObject fault = c.fault;
        fault.insert("path", "/functions/v1/add-transaction-current-v2");
        // The fault applies to one request, so each case gets exactly the failure it describes.
        fault.insert("times", 1);
        injectFault(fault);
        // The first round types the text. Later rounds find it still in the field after the
        // failure, so they add nothing and send what is there.
        sendText(entryState()->text().isEmpty() ? "dinner 20" : "");
        if (c.fault.contains("delay_ms")) {
            ui->settle(200);
            shot("on_boarding_add_text_sending");
        }
        // The limit has to exceed the 31-second delay of the last case, hence 40 seconds.
        ASSERT_TRUE(waitUntil([&] { return !noticeTitle().isEmpty(); }, 40000));
        EXPECT_EQ(noticeTitle(), c.notice);
        EXPECT_EQ(entryState()->phase(), Phase::Idle);
        EXPECT_EQ(entryState()->text(), "dinner 20");
        AppPresenter::instance().currentDialog()->answer(false);
        // The next round waits for a title to appear, so a dialog still open from this one would
        // satisfy that wait too early.
        ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().currentDialog() == nullptr; }));
        EXPECT_EQ(demoRows().size(), 0);
        clearFaults();
    }
}

class OnboardingEmailCaptureTest : public OnboardingFirstEntryTest {
protected:
    void SetUp() override {
        OnboardingFirstEntryTest::SetUp();
        if (IsSkipped()) return;
        // The opener is installed only after the base setup has succeeded; the base TearDown
        // removes it again.
        UrlOpener::install(&opener);
        setCurrency("EUR", "€");
    }
    OnBoardingEmailCaptureWidgetState* captureState() {
        return qobject_cast<OnBoardingEmailCaptureWidgetState*>(
            item("onBoardingEmailCapturePage")->property("pageState").value<QObject*>());
    }
    void openCapture() {
        router->goNamed("OnBoardingEmailCapture");
        ASSERT_TRUE(reaches("OnBoardingEmailCapture"));
        // The address is not there as soon as the page opens, and the tests that follow read or
        // copy it.
        ASSERT_TRUE(waitUntil([&] { return captureState()->addressState() == OnBoardingEmailCaptureWidgetState::AddressState::Ready; }));
    }
    // Posts a message to the backend's capture hook under the admin token, so no real mail is
    // sent. The caller judges the status: 201 for a logged entry, 404 for a refused address.
    HttpResult mail(const QString& to, const QString& body) {
        return http->admin("POST", "/admin/v1/capture-mail", {{"to", to}, {"subject", "Testing"}, {"body", body}}, kAdminToken);
    }
    // One polling period plus half a second, long enough for at least one more poll to fall due.
    static constexpr int kPollWait = OnBoardingEmailCaptureWidgetState::kPollMs + 500;
    RecordingUrlOpener opener;
    using DemoPhase = OnBoardingEmailCaptureWidgetState::TryDemoPhase;
};

TEST_F(OnboardingEmailCaptureTest, TheTestMailIsOpenedAndItsEntryShownOnceLogged) {
    openCapture();
    const QString address = captureState()->fullAddress();
    ASSERT_TRUE(address.endsWith("@" + BuildSettings::instance().captureMailDomain)) << address.toStdString();
    shot("on_boarding_email_capture_idle");
    tap("emailCaptureCopy");
    EXPECT_EQ(Clipboard::instance().text(), address);
    EXPECT_TRUE(waitUntil([&] { return toast() == "Email address copied"; }));
    dismissToast();

    // Other domains and unknown aliases are refused and write nothing.
    const QString alias = address.section('@', 0, 0);
    EXPECT_EQ(mail(alias + "@elsewhere.example", "Coffee 5").status, 404);
    EXPECT_EQ(mail("nobody@" + BuildSettings::instance().captureMailDomain, "Coffee 5").status, 404);
    EXPECT_EQ(backendRows("capture_inbox?wallet_id=eq." + QString::number(wallet)).size(), 0);

    // The count before the try serves as a baseline, so the later check measures just what this
    // demo adds.
    const qsizetype loggedBefore = analyticsEvents("email_capture_demo_logged").size();
    tap("emailCaptureTryNow");
    ASSERT_EQ(opener.openedUrls().size(), 1);
    // The space in the body must be percent-encoded for the mailto link, which turns "Coffee 5"
    // into "Coffee%205".
    EXPECT_EQ(opener.openedUrls().last(), "mailto:" + address + "?subject=Testing&body=Coffee%205");
    EXPECT_EQ(captureState()->demoPhase(), DemoPhase::Waiting);
    shot("on_boarding_email_capture_waiting");
    const HttpResult logged = mail(address, "Coffee 5");
    ASSERT_EQ(logged.status, 201) << logged.body.constData();
    ASSERT_TRUE(waitUntil([&] { return captureState()->demoPhase() == DemoPhase::Logged; }, 8000));
    EXPECT_EQ(item("emailCaptureLogged")->property("text").toString(), QString::fromUtf8("Logged: Coffee — €5"));
    ui->settle(kPollWait);  // further ticks would log again
    EXPECT_EQ(analyticsEvents("email_capture_demo_logged").size(), loggedBefore + 1);
    // The pattern has no wildcards, so it matches the item "coffee" in any letter case but not
    // longer names.
    const QJsonArray entries = backendRows("input?wallet_id=eq." + QString::number(wallet) + "&item=ilike.coffee");
    EXPECT_EQ(entries.size(), 1);
    shot("on_boarding_email_capture_logged");

    // A new try starts from idle; an opener that cannot open leaves it there.
    tap("emailCaptureRetry");
    EXPECT_EQ(captureState()->demoPhase(), DemoPhase::Idle);
    // From here the opener reports that it cannot open a link, which stands for a device without a
    // mail app.
    opener.setCanOpen(false);
    tap("emailCaptureTryNow");
    EXPECT_TRUE(waitUntil([&] { return toast() == "No email app found on this device."; }));
    EXPECT_EQ(captureState()->demoPhase(), DemoPhase::Idle);
    dismissToast();
    tap("onboardingContinue");
    ASSERT_TRUE(reaches("OnBoardingNotification"));
}

// The copied address's toast stands above Continue, in the longest texts and in both
// themes, and Continue takes a tap while the toast shows.
TEST_F(OnboardingEmailCaptureTest, TheToastLeavesContinueUncovered) {
    // The theme outlives the test, and the guard restores it even when an ASSERT returns early.
    const auto restore = qScopeGuard([] { KivoTheme::instance().setMode(KivoTheme::ThemeMode::System); });
    openCapture();
    for (const char* language : {"es", "en"}) {
        for (const bool dark : {false, true}) {
            SCOPED_TRACE(std::string(language) + (dark ? " dark" : " light"));
            LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
            KivoTheme::instance().setMode(dark ? KivoTheme::ThemeMode::Dark : KivoTheme::ThemeMode::Light);
            tap("emailCaptureCopy");
            ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastShown(); }));
            ui->settle(300);
            // Both boxes are converted to scene coordinates, since positions within different
            // parents could not be compared. A toast ending at y = 600 passes when the button
            // starts at 600 or lower on the screen.
            const QRectF toastBox = item("appToast")->mapRectToScene(QRectF(QPointF(), item("appToast")->size()));
            QQuickItem* button = item("onboardingContinue");
            const QRectF buttonBox = button->mapRectToScene(QRectF(QPointF(), button->size()));
            EXPECT_LE(toastBox.bottom(), buttonBox.top()) << "the toast covers Continue";
            // A toast without height would pass the comparison above while showing nothing.
            EXPECT_GT(toastBox.height(), 0);
            shot(QStringLiteral("email_capture_toast_%1").arg(dark ? "dark" : "light"));
            // The toast is removed so that the next round's wait can only be met by a new one.
            dismissToast();
        }
    }
    tap("emailCaptureCopy");
    ASSERT_TRUE(waitUntil([&] { return AppPresenter::instance().toastShown(); }));
    tap("onboardingContinue");
    EXPECT_TRUE(reaches("OnBoardingNotification"));
}

// The new pages in Korean; the e-mail step and the replied first entry in the dark theme.
TEST_F(OnboardingEmailCaptureTest, TheNewPagesInKoreanAndDark) {
    LocalizationsScope::instance().setAppLanguage("ko");
    // Replaces the euros set by the fixture, so amounts and examples match the Korean texts.
    setCurrency("KRW", "₩");
    openFirstEntry();
    shot("on_boarding_add_text_idle");
    router->goNamed("OnBoardingAddOption");
    ASSERT_TRUE(reaches("OnBoardingAddOption"));
    shot("on_boarding_add_option");
    openCapture();
    shot("on_boarding_email_capture_idle");
    // The member initializer reads the current mode before the constructor body switches to dark,
    // and the destructor puts it back on every way out of the test.
    struct DarkTheme {
        KivoTheme::ThemeMode before = KivoTheme::instance().mode();
        DarkTheme() { KivoTheme::instance().setMode(KivoTheme::ThemeMode::Dark); }
        ~DarkTheme() { KivoTheme::instance().setMode(before); }
    } dark;
    // The try must be under way before the mail is posted, since it is the waiting demo that picks
    // the entry up.
    tap("emailCaptureTryNow");
    ASSERT_EQ(mail(captureState()->fullAddress(), "커피 5000").status, 201);
    ASSERT_TRUE(waitUntil([&] { return captureState()->demoPhase() == DemoPhase::Logged; }, 8000));
    shot("on_boarding_email_capture_logged_dark");
}

}  // namespace
