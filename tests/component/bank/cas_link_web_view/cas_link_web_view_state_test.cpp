/*
 * Tests how a bank's redirect back to the app is recognised and what the link view makes of it.
 * The first test covers the address alone; the others feed addresses to the view's controller and
 * count the signals that come out. An address that passes as a callback is then judged by its
 * token and state, giving a delivered token, a refusal or nothing. Once a token or a refusal has
 * been given, later callbacks are ignored.
 */
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "component/bank/cas_link_web_view/bank_link_callback.h"
#include "component/bank/cas_link_web_view/cas_link_web_view_state.h"
#include "log_capture.h"

// The callback check of the bank link view, driven through its web view controller as
// the engine drives it (navigation requests and page starts), without an engine.

TEST(BankLinkCallbackTest, OnlyHttpsOnTheWebHostAndItsSubdomainsAtTheCallbackPath) {
    struct Case {
        const char* address;
        bool isCallback;
    };
    // The host must be app.test itself or end in ".app.test", in any letter case: x.app.test
    // passes, while evilapp.test lacks the dot and app.test.evil.example only begins with the
    // name. The path must match in full. The query plays no part here, so a callback without token
    // or state is still read as one.
    const Case cases[] = {
        {"https://app.test/cas_callback?publicToken=t&state=s", true},
        {"https://x.app.test/cas_callback?publicToken=t&state=s", true},
        {"https://APP.TEST/cas_callback", true},
        {"https://evilapp.test/cas_callback?publicToken=t&state=s", false},
        {"https://app.test.evil.example/cas_callback?publicToken=t&state=s", false},
        {"http://app.test/cas_callback?publicToken=t&state=s", false},
        {"https://app.test/cas_callback/more?publicToken=t", false},
        {"https://app.test/other?publicToken=t&state=s", false},
        {"not a url at all", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(BankLinkCallback::read(QUrl(QString::fromLatin1(c.address)), "app.test").has_value(), c.isCallback);
    }
    const auto read = BankLinkCallback::read(QUrl("https://x.app.test/cas_callback?publicToken=t&state=s"), "app.test");
    EXPECT_EQ(read->publicToken, "t");
    EXPECT_EQ(read->state, "s");
}

TEST(CasLinkWebViewStateTest, ACallbackIsCaughtOnceWithTheExpectedStateOnly) {
    struct Case {
        const char* what;
        bool completeOnCallback;
        const char* address;
        bool stopsNavigation;
        const char* token;  // the delivered token; nullptr: none delivered
        bool refused;
    };
    // A missing state is treated like a wrong one. What a missing token means depends on
    // completeOnCallback: while linking, such a callback is let through without a signal, but for
    // a removal it completes with an empty token, provided the state is right. The "bank's own
    // pages" row carries the right state on another host, which shows that the state alone does
    // not make a callback.
    const Case cases[] = {
        {"a token with the link's state", false, "https://app.test/cas_callback?publicToken=t&state=s1", true, "t", false},
        {"a token on a subdomain", false, "https://x.app.test/cas_callback?publicToken=t&state=s1", true, "t", false},
        {"a token with another state", false, "https://app.test/cas_callback?publicToken=t&state=s2", true, nullptr, true},
        {"a token without a state", false, "https://app.test/cas_callback?publicToken=t", true, nullptr, true},
        {"no token while linking", false, "https://app.test/cas_callback?state=s1", false, nullptr, false},
        {"a removal with the state", true, "https://app.test/cas_callback?state=s1", true, "", false},
        {"a removal without a state", true, "https://app.test/cas_callback", true, nullptr, true},
        {"a removal with another state", true, "https://app.test/cas_callback?state=s2", true, nullptr, true},
        {"the bank's own pages", false, "http://127.0.0.1:9/test-bank/link?state=s1", false, nullptr, false},
        {"a look-alike host", false, "https://evilapp.test/cas_callback?publicToken=t&state=s1", false, nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LogCapture log;
        // A new view for each row, since a view that has given its result no longer reacts.
        CasLinkWebViewState view({.linkUrl = QUrl("http://127.0.0.1:9/test-bank/link?state=s1"),
                                  .expectedState = "s1",
                                  .completeOnCallback = c.completeOnCallback,
                                  .webHost = "app.test"});
        EXPECT_EQ(view.controller()->pendingUrl(), QUrl("http://127.0.0.1:9/test-bank/link?state=s1"));
        QSignalSpy tokens(&view, &CasLinkWebViewState::publicTokenReceived);
        QSignalSpy refusals(&view, &CasLinkWebViewState::refused);
        const QUrl address(QString::fromLatin1(c.address));
        // This question is also the action: asking whether the address may load is what emits the
        // token or the refusal, so it has to come before the counts below.
        EXPECT_EQ(!view.controller()->allowsNavigation(address), c.stopsNavigation);
        // Must be an ASSERT, because the next line reads the first signal. A row with "" expects
        // one delivery holding an empty text, and a row with nullptr expects no delivery.
        ASSERT_EQ(tokens.size(), c.token ? 1 : 0);
        if (c.token) EXPECT_EQ(tokens.first().first().toString(), QString::fromLatin1(c.token));
        EXPECT_EQ(refusals.size(), c.refused ? 1 : 0);
        EXPECT_EQ(log.contains("CasLinkWebView: state mismatch"), c.refused);

        // A later good callback: caught when nothing was yet, ignored after a result.
        view.controller()->reportPageStarted(QUrl("https://app.test/cas_callback?publicToken=u&state=s1"));
        // Exactly one signal in every row. Where the first address gave nothing, the count goes
        // from 0 to 1 with token "u"; where it gave a token or a refusal, it stays at 1.
        EXPECT_EQ(tokens.size() + refusals.size(), 1);
    }
}

TEST(CasLinkWebViewStateTest, ARedirectSeenOnlyAsAPageStartIsCaughtToo) {
    CasLinkWebViewState view({.linkUrl = QUrl("http://127.0.0.1:9/x"), .expectedState = "s1", .webHost = "app.test"});
    QSignalSpy tokens(&view, &CasLinkWebViewState::publicTokenReceived);
    // No navigation request comes first here, so the page start has to do the catching by itself.
    view.controller()->reportPageStarted(QUrl("https://app.test/cas_callback?publicToken=t&state=s1"));
    ASSERT_EQ(tokens.size(), 1);
    EXPECT_TRUE(view.handled());
    // After the result the same address is no longer stopped, and it delivers no second token.
    EXPECT_TRUE(view.controller()->allowsNavigation(QUrl("https://app.test/cas_callback?publicToken=t&state=s1")));
    EXPECT_EQ(tokens.size(), 1);
}
