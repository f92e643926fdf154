/*
 * Tests the share card in two ways: by giving route values straight to a state object and reading
 * its texts, and by loading the QML page offscreen and sharing from it. The fixture sets up the
 * language tables, presenter and clock, and its open() keeps the loaded page and returns that
 * page's state. Sharing is a coroutine, so the tests with the real dialog hold the task, work the
 * dialog through the ShareSheet singleton, and only then run the task to its end. Download layer,
 * clock, presenter, language and theme are shared by the process, so TearDown resets them.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include "app_pages/social/share_achievement_card/share_achievement_card_widget_state.h"
#include "app_state.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/ff_localizations.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/nav/param_text_forms.h"
#include "kivo/presenter/app_presenter.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/util/clock.h"
#include "platform/file_download/file_download.h"
#include "platform_doubles.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The share card page offscreen, made from its route values, with the clock pinned to
// noon on 6 June 2025: the figures it shows, its picture at three times its size handed
// to the share layer, and the picture saved through the save-dialog layer.
namespace {

const QString kPageUrl =
    QStringLiteral("qrc:/qt/qml/Dovra/app_pages/social/share_achievement_card/ShareAchievementCardWidget.qml");
const QString kWithShareDialogUrl = QStringLiteral("qrc:/tests/app_pages/social/share_achievement_card/ShareCardHarness.qml");
// Local noon, so a target on 16 June at noon is exactly ten days off and one ten hours later is
// less than a whole day off.
const QDateTime kNow(QDate(2025, 6, 6), QTime(12, 0));

// Dates reach the state as route text, so the cases also pass through the state's parsing of that
// text.
QString at(const QDateTime& moment) { return dateTimeToParamText(moment); }

class ShareAchievementCardTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
        runTask(FFLocalizations::initialize());
        AppPresenter::install(nullptr);
        Clock::install(std::make_unique<FixedClock>(kNow));
    }
    void TearDown() override {
        // The page goes first, so its QML no longer reacts when the language and theme are set
        // back below.
        page.reset();
        // The recording download is a local of the test body and is gone after it, so its pointer
        // must not stay installed for a later test.
        FileDownload::install(nullptr);
        Clock::install(nullptr);
        AppPresenter::install(nullptr);
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        KivoTheme::instance().setMode(KivoTheme::Light);
        AppStateTest::TearDown();
    }
    // Replaces any page opened before, so a state from an earlier call must not be used
    // afterwards. A load error is recorded without stopping the test, and a page that is not shown
    // gives null; callers therefore assert the result before using it.
    ShareAchievementCardWidgetState* open(const QVariantMap& parameters, const QString& url = kPageUrl) {
        page = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(page->load(url, {{"parameters", parameters}})) << page->errors().toStdString();
        page->settle(100);
        QQuickItem* shown = page->findShown(QStringLiteral("shareAchievementCardPage"));
        return shown ? shown->property("pageState").value<ShareAchievementCardWidgetState*>() : nullptr;
    }
    // Needs a page loaded by open(), since the found item is used directly. The size is in the
    // card's own units, before the threefold scaling of the picture.
    QSizeF cardSize() const { return page->find(QStringLiteral("shareAchievementCard"))->size(); }

    // Past its target: 1500 of 1200 would be 125%, but the card is expected to stop at 100%. From
    // 10 January to 5 June is 21 + 28 + 31 + 30 + 31 + 5 = 146 days, the number in the duration
    // line.
    static QVariantMap savingsDone() {
        return {{"title", "Holiday"}, {"currentAmount", 1500.0}, {"targetAmount", 1200.0}, {"currency", "$"},
                {"type", "savings"}, {"createdAt", at(QDateTime(QDate(2025, 1, 10), QTime(9, 0)))},
                {"completedAt", at(QDateTime(QDate(2025, 6, 5), QTime(18, 0)))}};
    }
    // A goal still under way: 300 of 1200 is 25%, and there is no completedAt, so the card counts
    // the days left to targetDate instead.
    static QVariantMap debtGoing() {
        return {{"title", "Car loan"}, {"currentAmount", 300.0}, {"targetAmount", 1200.0}, {"currency", "€"},
                {"type", "debt"}, {"createdAt", at(QDateTime(QDate(2025, 2, 1), QTime(9, 0)))},
                {"targetDate", at(QDateTime(QDate(2025, 6, 16), QTime(12, 0)))}};
    }

    std::unique_ptr<QmlTestHelper> page;
};

TEST_F(ShareAchievementCardTest, TheCardsFiguresFollowItsValues) {
    struct Case {
        const char* name;
        QVariantMap values;
        QString headline, figure, ofTarget, duration, percent, rightKey;
        bool completed;
    };
    // No type, currency or dates are given, so this case also covers the defaults: the debt
    // headline, the dollar sign, and no duration or right-hand fact. With a target of 0 the share
    // is shown as 0%, not as the result of a division by zero.
    QVariantMap zeroTarget{{"targetAmount", 0.0}, {"currentAmount", 50.0}};
    // Ten hours is less than a day, so the line reads 0 days: only whole days are counted, with no
    // rounding up.
    QVariantMap loanNoTitle{{"type", "loan"}, {"currentAmount", 10.0}, {"targetAmount", 40.0},
                            {"targetDate", at(kNow.addSecs(10 * 3600))}};
    // Without amounts the card falls back to 100 of 5000, which is 2%. A target date already past
    // leaves the duration line empty, yet the right-hand fact still names the target.
    QVariantMap pastTarget{{"type", "challenge"}, {"targetDate", at(kNow.addDays(-2))}};
    // Reaching the default target of 5000 makes the goal completed even without completedAt. There
    // is then no completion date to count to or show, so the duration stays empty and the
    // right-hand fact falls back to the target date.
    QVariantMap doneWithoutCompletion{{"type", "savings"}, {"currentAmount", 5000.0},
                                      {"targetDate", at(QDateTime(QDate(2025, 5, 1), QTime(9, 0)))}};
    const QList<Case> cases{
        {"savings done", savingsDone(), "🎉 Savings completed!", "$1,500", "of $1,200", "Completed in 146 days", "100%", "goal_detail.completed", true},
        {"debt in progress", debtGoing(), "💸 Debt clearance in progress", "€300", "of €1,200", "10 days to go", "25%", "goal_detail.target", false},
        {"target 0", zeroTarget, "💸 Debt clearance in progress", "$50", "of $0", "", "0%", "", false},
        {"loan, 10 hours to go", loanNoTitle, "💸 Loan repayment in progress", "$10", "of $40", "0 days to go", "25%", "goal_detail.target", false},
        {"target two days past", pastTarget, "🏁 Challenge in progress", "$100", "of $5,000", "", "2%", "goal_detail.target", false},
        {"done without completedAt", doneWithoutCompletion, "🎉 Savings completed!", "$5,000", "of $5,000", "", "100%", "goal_detail.target", true},
    };
    // A fresh state for each case, so no value or hidden amount carries over to the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShareAchievementCardWidgetState state;
        state.setParameters(c.values);
        EXPECT_EQ(state.headline(), c.headline);
        EXPECT_EQ(state.bigFigure(), c.figure);
        EXPECT_EQ(state.ofTarget(), c.ofTarget);
        EXPECT_EQ(state.durationLine(), c.duration);
        EXPECT_EQ(state.percentLabel(), c.percent);
        EXPECT_EQ(state.rightFactKey(), c.rightKey);
        EXPECT_EQ(state.completed(), c.completed);
        // With amounts hidden the percentage takes the place of the big figure, and the target
        // line goes too, since it would still give an amount away.
        state.setHideAmount(true);
        EXPECT_EQ(state.bigFigure(), c.percent);
        EXPECT_TRUE(state.ofTarget().isEmpty());
    }
    ShareAchievementCardWidgetState loan;
    // Without a title the share text says "my goal". The loan keeps its own event type but is
    // drawn with the debt badge.
    loan.setParameters({{"type", "loan"}});
    EXPECT_EQ(loan.shareText(), "Check out my loan repayment progress for my goal!");
    EXPECT_EQ(loan.eventType(), "loan");
    EXPECT_EQ(loan.badgeAsset().fileName(), "debt-badge.svg");
    ShareAchievementCardWidgetState odd;
    // The type comes from the route and may hold any text. An unknown one is replaced by a known
    // kind, so the raw text does not get into the event name; missing dates give empty strings.
    odd.setParameters({{"type", "share_x\"<script>"}});
    EXPECT_EQ(odd.eventType(), "debt") << "an unknown type is named as the debt kind";
    EXPECT_TRUE(odd.startedDate().isEmpty());
    EXPECT_TRUE(odd.rightFactDate().isEmpty());
}

// Share renders the card at three times its size and hands the PNG with its media type
// and text to the share layer; the answer decides the result.
TEST_F(ShareAchievementCardTest, ShareHandsThePictureAtThreeTimesTheCardToTheShareLayer) {
    // Must stand before share() runs, because it puts the recording share layer in place of the
    // real one.
    PlatformDoubles doubles;
    ShareAchievementCardWidgetState* state = open(savingsDone());
    ASSERT_TRUE(state);
    EXPECT_TRUE(runTask(state->share()));
    ASSERT_EQ(doubles.share.calls().size(), 1);
    const ShareSheet::Call& call = doubles.share.calls().first();
    EXPECT_EQ(call.text, "Check out my savings progress for Holiday!");
    ASSERT_EQ(call.files.size(), 1);
    EXPECT_EQ(call.files.first().mediaType, "image/png");
    QImage picture;
    ASSERT_TRUE(picture.loadFromData(call.files.first().bytes, "PNG"));
    // toSize() rounds to whole pixels, so a card with a fractional size is compared after the
    // scaling: 100.5 wide becomes 301.5 and then 302.
    EXPECT_EQ(picture.size(), (cardSize() * 3).toSize());
    // The anchor is the card's area on the page and keeps its plain size; only the picture is
    // scaled.
    EXPECT_EQ(call.anchorRect.size(), cardSize());

    // The same state shares a second time, so the sharing flag must have been released after the
    // first run as well as after a dismissal.
    doubles.share.fileShareAnswer = ShareOutcome::Dismissed;
    EXPECT_FALSE(runTask(state->share()));
    EXPECT_FALSE(state->sharing()) << "the button can be pressed again";
}

// The real share dialog: Save picture asks the save-dialog layer, which writes the file
// the test names (its folder made when missing), and the share counts as done. A failed
// write keeps the dialog and says so; the next share dialog starts without that line.
TEST_F(ShareAchievementCardTest, SavingThePictureWritesTheChosenFile) {
    // The folder does not exist yet, so a successful write also shows that it gets created.
    const QString target = root() + QStringLiteral("/new-folder/card.png");
    RecordingFileDownload download(target);
    FileDownload::install(&download);
    ShareAchievementCardWidgetState* state = open(debtGoing(), kWithShareDialogUrl);
    ASSERT_TRUE(state);
    // The task starts at once and then waits for the dialog's answer. Running it to its end here
    // would block, since the answer comes from the steps below.
    QCoro::Task<bool> shared = state->share();
    ASSERT_TRUE(waitUntil([] { return ShareSheet::instance().isOpen(); }));
    EXPECT_FALSE(ShareSheet::instance().pictureSource().isEmpty());

    // A file where the folder should be: nothing can be written under it.
    QFile blocker(root() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The path treats an ordinary file as a folder, so creating the folder fails and the write
    // with it.
    download.answerWith(root() + QStringLiteral("/blocker/card.png"));
    // A failed save does not answer the share: the dialog stays open and the first task is still
    // waiting.
    runTask(ShareSheet::instance().savePictureNow());
    EXPECT_TRUE(ShareSheet::instance().saveFailed());
    EXPECT_TRUE(ShareSheet::instance().isOpen());
    ASSERT_TRUE(waitUntil([&] { return page->findShown(QStringLiteral("shareSaveFailed")) != nullptr; }));
    page->settle(400);
    ASSERT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("share_card/share_dialog_save_failed_en.png"))));

    // Closed and shared again, as text and as the picture: no failure line.
    ShareSheet::instance().close();
    // Closing the dialog without a finished save or share is what ends the waiting task, with
    // false.
    EXPECT_FALSE(runTask(std::move(shared)));
    ShareSheet::instance().share(QStringLiteral("A text"));
    EXPECT_FALSE(ShareSheet::instance().saveFailed());
    ShareSheet::instance().close();
    // The earlier task was moved from, so the variable can take the new share.
    shared = state->share();
    ASSERT_TRUE(waitUntil([] { return ShareSheet::instance().isOpen(); }));
    page->settle(200);
    EXPECT_FALSE(ShareSheet::instance().saveFailed());
    EXPECT_EQ(page->findShown(QStringLiteral("shareSaveFailed")), nullptr);

    // The same download object now answers with a writable path, and this time the save closes the
    // dialog and ends the share with true.
    download.answerWith(target);
    runTask(ShareSheet::instance().savePictureNow());
    EXPECT_TRUE(runTask(std::move(shared)));
    EXPECT_FALSE(ShareSheet::instance().isOpen());
    EXPECT_EQ(download.suggestedNames().last(), "dovra-achievement.png");
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QImage saved;
    ASSERT_TRUE(saved.loadFromData(file.readAll(), "PNG"));
    // The file holds the full threefold picture, not a smaller preview.
    EXPECT_EQ(saved.size(), (cardSize() * 3).toSize());
}

// The share dialog's buttons hold their whole text with room to the rounded edge, in
// English and in a long language, light and dark.
TEST_F(ShareAchievementCardTest, TheShareDialogsButtonsHoldTheirTextsWithRoomAround) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("fr")}) {
        SCOPED_TRACE(language.toStdString());
        const bool dark = language != u"en";
        // Language and theme are set before the page loads, so the buttons are laid out once with
        // their final texts.
        LocalizationsScope::instance().setAppLanguage(language);
        KivoTheme::instance().setMode(dark ? KivoTheme::Dark : KivoTheme::Light);
        ShareAchievementCardWidgetState* state = open(debtGoing(), kWithShareDialogUrl);
        ASSERT_TRUE(state);
        QCoro::Task<bool> shared = state->share();
        ASSERT_TRUE(waitUntil([] { return ShareSheet::instance().isOpen(); }));
        page->settle(400);
        for (const QString& name : {QStringLiteral("shareSavePicture"), QStringLiteral("shareCopy")}) {
            SCOPED_TRACE(name.toStdString());
            QQuickItem* button = page->findShown(name);
            ASSERT_TRUE(button);
            auto* label = button->findChild<QQuickItem*>(QStringLiteral("buttonLabel"));
            ASSERT_TRUE(label);
            // One unit of tolerance takes up rounding in the layout; a label squeezed further than
            // that fails.
            EXPECT_GE(label->width(), label->implicitWidth() - 1) << "the text at its full size, neither shrunk nor cut";
            // The label's position is relative to its own parent, so it is mapped into the button
            // before measuring. In a button 120 wide the text must lie between 12 and 108.
            const QRectF inButton = label->mapRectToItem(button, QRectF(0, 0, label->width(), label->height()));
            EXPECT_GE(inButton.left(), 12.0) << "text clear of the rounded edge";
            EXPECT_LE(inButton.right(), button->width() - 12.0);
        }
        ASSERT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("share_card/share_dialog_") + language +
                                                            (dark ? QStringLiteral("_dark.png") : QStringLiteral(".png")))));
        // The share still waits for an answer; it is ended here so that it does not outlive the
        // page the next round replaces.
        ShareSheet::instance().close();
        runTask(std::move(shared));
    }
}

// Takes six pictures, each of three cards in light English and dark Korean, for example
// share_card/amounts_hidden_ko_dark.png. Besides the page loading and the files being written,
// nothing is compared.
TEST_F(ShareAchievementCardTest, Screenshots) {
    struct Shot {
        QString name;
        QVariantMap values;
        bool hide;
    };
    for (const Shot& shot : {Shot{"savings_done", savingsDone(), false}, Shot{"debt_in_progress", debtGoing(), false},
                             Shot{"amounts_hidden", debtGoing(), true}}) {
        for (const bool korean : {false, true}) {
            LocalizationsScope::instance().setAppLanguage(korean ? QStringLiteral("ko") : QStringLiteral("en"));
            KivoTheme::instance().setMode(korean ? KivoTheme::Dark : KivoTheme::Light);
            ShareAchievementCardWidgetState* state = open(shot.values);
            ASSERT_TRUE(state);
            // Hiding amounts is a choice made on the open page, not a route value, so it is set
            // after open() and the page settles again before the picture.
            state->setHideAmount(shot.hide);
            page->settle(300);
            ASSERT_TRUE(page->saveScreenshot(testScreenshotPath(QStringLiteral("share_card/") + shot.name +
                                                                (korean ? QStringLiteral("_ko_dark.png") : QStringLiteral("_en.png")))));
        }
    }
}

}  // namespace
