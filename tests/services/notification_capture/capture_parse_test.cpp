/*
 * Sends captured notifications through the service to the backend's parser and checks what comes
 * back: a transaction with an inbox row in the wallet, a finding that there is none, or a failure.
 * The fixture signs in the demo user, takes that user's first wallet for the parse context and
 * keeps a direct HTTP client, which reads the inbox without going through the service.
 */
#include <QJsonArray>
#include <gtest/gtest.h>

#include "backend_http.h"
#include "demo_backend_fixture.h"
#include "kivo/util/clock.h"
#include "services/notification_capture/notification_capture_service.h"

// The parse of a captured notification by the backend's parser, for the demo user's
// first wallet, with the day pinned.
class CaptureParseTest : public DemoBackendTest {
protected:
    void SetUp() override {
        DemoBackendTest::SetUp();
        // A fatal failure in the base SetUp does not leave this one, and the steps below need the
        // backend.
        if (HasFatalFailure()) return;
        Clock::install(std::make_unique<FixedClock>(QDateTime(QDate(2026, 3, 14), QTime(9, 30))));
        http = std::make_unique<BackendHttp>(backend);
        demo = http->signInDemo();
        // Ordered by id, so that the first wallet is the same one each time.
        context.walletId =
            http->get("/rest/v1/wallet?user_id=eq." + userId + "&order=id.asc", demo.token).array().first()["id"].toInteger();
        context.currency = QStringLiteral("USD");
    }
    void TearDown() override {
        Clock::install(nullptr);
        DemoBackendTest::TearDown();
    }
    static CapturedNotification notification(const char* title, const char* text) {
        return {QStringLiteral("k1"), QStringLiteral("com.globe.gcash.android"), QString::fromUtf8(title),
                QString::fromUtf8(text)};
    }
    int inboxRows() {
        return int(http->get("/rest/v1/capture_inbox?wallet_id=eq." + QString::number(context.walletId), demo.token)
                       .array()
                       .size());
    }

    std::unique_ptr<BackendHttp> http;
    TestUser demo;
    CaptureParseContext context;
};

TEST_F(CaptureParseTest, ANotificationIsParsedIntoATransactionOrFoundToBeNone) {
    struct Case {
        const char* title;
        const char* text;
        CaptureParseState state;
        double amount;
        const char* type;
    };
    // The third case has its words in the title and an empty text, so the title has to be parsed
    // too.
    const Case cases[] = {
        {"GCash", "You paid USD 25.00 to Jollibee.", CaptureParseState::parsed, 25, "expense"},
        {"BDO", "Salary received USD 1200.", CaptureParseState::parsed, 1200, "income"},
        {"Paid 12 USD for lunch", "", CaptureParseState::parsed, 12, "expense"},
        {"BDO", "Your statement is ready to view.", CaptureParseState::notTransaction, 0, ""},
    };
    NotificationCaptureService& service = NotificationCaptureService::instance();
    int parsedRows = 0;
    for (const Case& c : cases) {
        const CapturedNotification read = runTask(service.parseCapturedNotification(notification(c.title, c.text), context));
        EXPECT_EQ(captureParseStateText(read.parseState), captureParseStateText(c.state)) << c.text;
        EXPECT_EQ(read.key, u"k1") << "the notification keeps its identity";
        // A notification that is no transaction must leave neither fields nor an inbox id.
        if (c.state != CaptureParseState::parsed) {
            EXPECT_TRUE(read.transaction.isEmpty()) << c.text;
            EXPECT_FALSE(read.inboxId) << c.text;
            continue;
        }
        ++parsedRows;
        EXPECT_DOUBLE_EQ(read.transaction.value("amount").toDouble(), c.amount) << c.text;
        EXPECT_EQ(read.transaction.value("type").toString().toLower(), QLatin1String(c.type)) << c.text;
        EXPECT_TRUE(read.inboxId) << "a transaction waits in the wallet's inbox";
    }
    // Three of the four cases are transactions, so three rows are expected; the count relies on an
    // inbox that is empty when the test starts.
    EXPECT_EQ(inboxRows(), parsedRows);
}

TEST_F(CaptureParseTest, AWalletOfAnotherUserOrNoBackendLeavesTheNotificationFailed) {
    NotificationCaptureService& service = NotificationCaptureService::instance();
    CaptureParseContext foreign = context;
    // An id the demo user does not own. The refusal has to come back as failed and not as
    // notTransaction.
    foreign.walletId = context.walletId + 100000;
    const CapturedNotification refused =
        runTask(service.parseCapturedNotification(notification("GCash", "You paid PHP 99.00 to Grab."), foreign));
    EXPECT_EQ(refused.parseState, CaptureParseState::failed);
    EXPECT_TRUE(refused.transaction.isEmpty());

    // Stopped only now, since the refusal above needs a backend that answers. The context is the
    // user's own again, so the failure comes from the lost connection.
    backend.stop();
    const CapturedNotification unreachable =
        runTask(service.parseCapturedNotification(notification("GCash", "You paid PHP 99.00 to Grab."), context));
    EXPECT_EQ(unreachable.parseState, CaptureParseState::failed);
    EXPECT_EQ(captureParseStateText(CaptureParseState::notTransaction), u"CaptureParseState.notTransaction");
}
