#include <QPointer>

#include "component/wallet/wallet_email_capture/wallet_email_capture_widget.h"
#include "component/wallet/wallet_email_capture/wallet_email_capture_widget_state.h"
#include "l10n/wallet_email_strings.h"
#include "platform/build_settings/build_settings.h"
#include "wallet_sharing_fixture.h"

// The e-mail capture sheet against dovra-backend: the address comes from the alias
// procedure (a failure or an empty answer shows the retry line), Copy fills the
// clipboard, and "Allow notifications" follows the permission when the app comes back.
namespace {

class WalletEmailCaptureTest : public WalletSharingTest {
protected:
    void SetUp() override {
        WalletSharingTest::SetUp();
        if (IsSkipped()) return;
        BuildSettings settings = BuildSettings::instance();
        settings.captureMailDomain = QStringLiteral("mail.example.test");
        BuildSettings::install(settings);
        doubles.notifications.answer = NotificationPermission::Status::Denied;
    }
    // Opens the sheet the way the wallet settings page does.
    WalletEmailCaptureWidgetState* show() {
        sheet = std::make_unique<QmlTestHelper>();
        EXPECT_TRUE(sheet->load("qrc:/tests/support/qml/PopupHarness.qml")) << sheet->errors().toStdString();
        closed = false;
        startTask(showAndNote(), "[test]");
        QQuickItem* item = nullptr;
        EXPECT_TRUE(waitUntil([&] { return (item = sheet->findShown("addressRow")) != nullptr; }));
        // The sheet is the popup that holds the row.
        for (QQuickItem* i = item; i; i = i->parentItem()) {
            if (QObject* holder = i->parent(); holder && holder->property("sheetState").isValid())
                return stateOf<WalletEmailCaptureWidgetState>(holder);
        }
        return nullptr;
    }
    // The show can end after the test (its sheet goes with the test's window, and the
    // end is delivered later): then it writes nothing into the test that has gone.
    QCoro::Task<void> showAndNote() {
        QPointer<QObject> testAlive = &lifetime;
        co_await WalletEmailCaptureWidget::show(sheet->window()->contentItem(), wallet);
        if (testAlive) closed = true;
    }
    QStringList shownTexts() { return QmlTestHelper::visibleTexts(sheet->window()->contentItem()); }

    bool closed = false;
    QObject lifetime;
};

TEST_F(WalletEmailCaptureTest, TheAddressComesOnRetryAndIsCopied) {
    injectFault({{"path", "/rest/v1/rpc/get_or_create_capture_alias"}, {"status", 500}, {"times", 1}});
    WalletEmailCaptureWidgetState* capture = show();
    ASSERT_TRUE(capture);
    ASSERT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Retry; },
                          10000));
    ASSERT_TRUE(waitUntil([&] { return !capture->notificationsAllowed(); }));
    EXPECT_TRUE(shownTexts().contains(WalletEmailStrings::loadFailed()));
    EXPECT_FALSE(sheet->findShown("copyAddress")) << "no copy without an address";
    EXPECT_TRUE(shownTexts().join(' ').contains(WalletEmailStrings::allowNotifications()));
    shot("email_retry");

    sheet->click(sheet->findShown("addressRetry"));
    ASSERT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Known; },
                          10000));
    ASSERT_TRUE(capture->alias().has_value());
    EXPECT_EQ(capture->address(), *capture->alias() + "@mail.example.test");
    EXPECT_TRUE(shownTexts().contains(capture->address()));
    shot("email_address");
    sheet->click(sheet->findShown("copyAddress"));
    EXPECT_EQ(doubles.clipboard.copiedTexts(), QStringList{capture->address()});
    EXPECT_EQ(toast(), WalletEmailStrings::addressCopied());

    // The link asks; allowed there, the link goes.
    doubles.notifications.allowWhenAsked = true;
    capture->allowNotifications();
    ASSERT_TRUE(waitUntil([&] { return capture->notificationsAllowed(); }));
    EXPECT_EQ(doubles.notifications.questionsPut, 1);
    EXPECT_EQ(doubles.notifications.settingsOpened(), 0);
    sheet->settle(100);
    EXPECT_FALSE(shownTexts().join(' ').contains(WalletEmailStrings::allowNotifications()));

    // The address stays through a lost connection; closing ends the show.
    switchInterfaces(false);
    EXPECT_TRUE(sheet->findShown("addressText"));
    EXPECT_FALSE(sheet->findShown("emailCaptureOffline"));
    sheet->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return closed; }, 5000));
}

TEST_F(WalletEmailCaptureTest, AnEmptyAnswerIsNoAddressAndOfflineShowsTheMessage) {
    injectFault({{"path", "/rest/v1/rpc/get_or_create_capture_alias"}, {"status", 200}, {"body", "\"\""}, {"times", 1}});
    WalletEmailCaptureWidgetState* capture = show();
    ASSERT_TRUE(capture);
    ASSERT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Retry; },
                          10000));
    EXPECT_FALSE(sheet->findShown("copyAddress"));

    // Offline without an address: the offline message; back online, the address comes.
    switchInterfaces(false);
    ASSERT_TRUE(waitUntil([&] { return sheet->findShown("emailCaptureOffline") != nullptr; }));
    EXPECT_FALSE(sheet->findShown("emailCaptureSteps"));
    switchInterfaces(true);
    EXPECT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Known; },
                          10000));
}

TEST_F(WalletEmailCaptureTest, Screenshots) {
    for (const QString& language : {QStringLiteral("en"), QStringLiteral("ja")}) {
        LocalizationsScope::instance().setAppLanguage(language);
        injectFault({{"path", "/rest/v1/rpc/get_or_create_capture_alias"}, {"delay_ms", 1500}, {"times", 1}});
        WalletEmailCaptureWidgetState* capture = show();
        ASSERT_TRUE(capture);
        ASSERT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Preparing; }));
        shot("email_preparing");
        ASSERT_TRUE(waitUntil([&] { return capture->addressState() == WalletEmailCaptureWidgetState::AddressState::Known; },
                              10000));
        shot("email_address_notifications_off");
        sheet.reset();
    }
}

}  // namespace
