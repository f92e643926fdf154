/*
 * Checks the link behind the add widget and the add control, from the stored wallet id to the
 * finished URL. Each case writes a widget store of its own and asks the provider for a timeline,
 * whose single entry is then turned into a link. The control takes no store, so its link has no
 * wallet.
 */
#include <gtest/gtest.h>

#include "widget_extension_fixture.h"
#include "widget_extension/add/add_entry.h"

namespace {

const QString kChatLink = QStringLiteral("dovramoneytracker://open.dovra.app/addTransactionChatMode");

TEST(AddTransactionWidget, LinkCarriesTheStoredWalletOnly) {
    // An absent key and an empty text both give the bare link. In the last row & becomes %26, =
    // becomes %3D and the space %20, so the value cannot add a second query item.
    const std::pair<std::optional<QString>, QString> cases[] = {
        {std::nullopt, kChatLink},
        {QStringLiteral(""), kChatLink},
        {QStringLiteral("42"), kChatLink + QStringLiteral("?walletId=42")},
        // A stored value stays one query item.
        {QStringLiteral("7&x=1 2"), kChatLink + QStringLiteral("?walletId=7%26x%3D1%202")},
    };
    for (const auto& [stored, link] : cases) {
        WidgetStoreFolder store;
        store.signIn();
        if (stored) store.write(WidgetKeys::quickAddWalletId, *stored);
        const QDateTime now = at("2024-05-02T10:00:00Z");
        const WidgetTimeline<DovraAddEntry> timeline = DovraAddProvider::timeline(store.source(), now);
        ASSERT_EQ(timeline.entries.size(), 1);
        // The entry does not change with time, so the timeline asks for no later reload.
        EXPECT_EQ(timeline.reload.kind, ReloadPolicy::Kind::Never);
        EXPECT_EQ(timeline.entries[0].date, now);
        const auto url = addTransactionURL(timeline.entries[0]);
        ASSERT_TRUE(url.has_value());
        // The fully encoded form is compared because other forms of a QUrl may show some escapes
        // decoded.
        EXPECT_EQ(url->toString(QUrl::FullyEncoded), link) << stored.value_or(QStringLiteral("<absent>")).toStdString();
    }
    WidgetStoreFolder unreadable;  // never written: nothing to open
    EXPECT_EQ(makeAddEntry(unreadable.source(), QDateTime::currentDateTimeUtc()).walletId, QString());
}

TEST(AddTransactionControl, OpensTheChatPageWithoutAWallet) {
    EXPECT_EQ(DovraOpenAddTransactionIntent::perform()->toString(), kChatLink);
}

// An unusable deep-link host gives no tap target, to the widget and to the control.
TEST(AddTransactionControl, UnusableHostGivesNoLink) {
    // The space and the slash make this no valid host name. The variable belongs to the whole
    // process, so it is unset again below for the tests that follow.
    qputenv("DOVRA_DEEP_LINK_HOST", "not a host/");
    EXPECT_FALSE(DovraOpenAddTransactionIntent::perform().has_value());
    EXPECT_FALSE(addTransactionURL({QDateTime::currentDateTimeUtc(), QStringLiteral("42")}).has_value());
    qunsetenv("DOVRA_DEEP_LINK_HOST");
}

}  // namespace
