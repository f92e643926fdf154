#include <gtest/gtest.h>

#include "feature_request_fixture.h"
#include "kivo/presenter/dialog_request.h"
#include "l10n/auth_strings.h"
#include "l10n/feature_request_strings.h"

namespace {

// The suggestion sheet opened from the voting page's "Have other request".
class OtherFeatureRequestSheetTest : public FeatureRequestTest {
protected:
    FeatureRequestWidgetState* openSheet() {
        FeatureRequestWidgetState* state = openVotingPage();
        if (!state) return nullptr;
        // The button is under the list: scrolled to the end first.
        QQuickItem* scroller = ui->findShown("featureRequestScroller");
        scroller->setProperty("contentY", scroller->property("contentHeight").toReal() - scroller->height());
        ui->settle(100);
        ui->click(ui->findShown("haveOtherRequest"));
        EXPECT_TRUE(waitUntil([&] { return ui->findShown("otherFeatureRequestSend") != nullptr; }, 5000));
        ui->settle(400);  // the sheet has risen
        return state;
    }
    void type(const QString& text) {
        ui->click(ui->findShown("otherFeatureRequestFieldInput"));
        ui->typeText(text);
    }
    QString fieldText() const {
        QQuickItem* input = ui->findShown("otherFeatureRequestFieldInput");
        return input ? input->property("text").toString() : QString();
    }
    bool sheetShown() const { return ui->findShown("otherFeatureRequestSend") != nullptr; }
    QJsonArray storedRequests(const TestUser& user) { return http->get("/rest/v1/other_feature_request", user.token).array(); }
};

}  // namespace

// Send with nothing typed says the field is required and stores nothing; a text (its
// blank kept) is stored once under the user's id, however quickly Send is tapped twice,
// then confirmed; closing the confirmation clears the field, closes the sheet and reads
// the list again.
TEST_F(OtherFeatureRequestSheetTest, AnEmptyFieldIsRequiredAndASentTextIsStoredAndConfirmed) {
    FeatureRequestWidgetState* state = openSheet();
    ASSERT_NE(state, nullptr);
    screenshot("sheet_en_light");
    ui->click(ui->findShown("otherFeatureRequestSend"));
    ui->settle(200);
    QQuickItem* error = ui->findShown("otherFeatureRequestFieldError");
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(error->property("text").toString(), "Field is required");
    EXPECT_TRUE(sheetShown());
    EXPECT_TRUE(storedRequests(demoUser()).isEmpty());
    screenshot("sheet_required_en_light");

    type(QStringLiteral("Budgets per trip "));
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("id"));
    // The second tap comes while the first send is still on its way.
    fault("/rest/v1/other_feature_request", "POST", 0, 1, 600);
    QQuickItem* send = ui->findShown("otherFeatureRequestSend");
    ui->click(send);
    ui->click(send);
    ASSERT_TRUE(waitUntil([] { return AppPresenter::instance().currentDialog() != nullptr; }, 10000));
    DialogRequest* notice = AppPresenter::instance().currentDialog();
    EXPECT_EQ(notice->title(), "Kami sudah menerima permintaanmu dan akan meninjaunya.");
    EXPECT_EQ(FeatureRequestStrings::requestReceived(FFLocalizations(FFLocalizations::createLocale("en"))),
              "We have received your request and will review it.");
    screenshot("sheet_sent_id_light");
    EXPECT_TRUE(sheetShown()) << "the sheet waits for the confirmation";
    const QJsonArray stored = storedRequests(demoUser());
    ASSERT_EQ(stored.size(), 1) << "two taps, one request";
    EXPECT_EQ(stored[0]["request"].toString(), "Budgets per trip ");
    EXPECT_EQ(stored[0]["user_id"].toString(), userId);

    const int reads = state->readsStarted();
    notice->dismiss();
    ASSERT_TRUE(waitUntil([&] { return !sheetShown(); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return state->readsStarted() > reads; }, 5000)) << "the list is read again";
}

// A failed send shows the app's message and keeps the sheet, the text and a working
// Send; Escape closes the sheet unsent, which reads the list again too.
TEST_F(OtherFeatureRequestSheetTest, AFailedSendKeepsTheTextAndClosingUnsentReloadsTheList) {
    FeatureRequestWidgetState* state = openSheet();
    ASSERT_NE(state, nullptr);
    type(QStringLiteral("Trip budgets"));
    fault("/rest/v1/other_feature_request", "POST", 500);
    ui->click(ui->findShown("otherFeatureRequestSend"));
    ASSERT_TRUE(waitUntil([&] { return toast() == AuthStrings::somethingWentWrong(); }, 10000));
    ui->settle(200);
    EXPECT_TRUE(sheetShown());
    EXPECT_EQ(fieldText(), "Trip budgets");
    EXPECT_FALSE(ui->findShown("otherFeatureRequestSend")->property("loading").toBool()) << "Send works again";
    EXPECT_EQ(AppPresenter::instance().currentDialog(), nullptr) << "no confirmation";
    EXPECT_TRUE(storedRequests(demoUser()).isEmpty());

    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    screenshot("sheet_fr_dark");

    const int reads = state->readsStarted();
    ui->pressKey(Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([&] { return !sheetShown(); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return state->readsStarted() > reads; }, 5000));
    EXPECT_EQ(router->top()->routeName(), QStringLiteral("FeatureRequest")) << "Escape closed the sheet only";
}

// Signed out, Send closes the sheet and leads to the welcome page; nothing is stored.
TEST_F(OtherFeatureRequestSheetTest, SignedOutSendLeadsToWelcome) {
    signOut();
    ASSERT_NE(openSheet(), nullptr);
    type(QStringLiteral("Trip budgets"));
    ui->click(ui->findShown("otherFeatureRequestSend"));
    EXPECT_TRUE(waitUntil([&] { return router->top()->routeName() == QStringLiteral("Welcome"); }, 5000));
    EXPECT_TRUE(waitUntil([&] { return !sheetShown(); }, 5000));
    EXPECT_TRUE(storedRequests(http->signInDemo()).isEmpty());
}
