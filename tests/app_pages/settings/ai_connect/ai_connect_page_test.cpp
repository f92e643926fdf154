#include <QQuickItem>
#include <gtest/gtest.h>

#include "platform/clipboard/clipboard.h"
#include "settings_pages_fixture.h"

// The AI connection page in the app's window against dovra-backend: the link it copies,
// the message each copy shows, the keyboard and the ways out.
namespace {

class AiConnectPageTest : public SettingsPagesTest {
protected:
    void openFromTheHub() {
        showRoute(QStringLiteral("Settings"));
        tap("aiConnectCard");
        ASSERT_TRUE(reaches("AiConnect"));
        ASSERT_NE(shown("aiConnectPage"), nullptr);
    }
    QString connectorLink() const { return backend.baseUrl() + QStringLiteral("/functions/v1/dovra-mcp"); }
    const QStringList& copied() const { return Clipboard::instance().copiedTexts(); }
    int toastId() const { return AppPresenter::instance().toastId(); }
};

}  // namespace

// The link shown is the backend's address of the connector; a tap on the link, on the
// copy button, or Space or Enter on either puts exactly that on the clipboard and
// shows "Link copied", every time.
TEST_F(AiConnectPageTest, EveryWayOfCopyingPutsTheLinkOnTheClipboardAndSaysSo) {
    openFromTheHub();
    EXPECT_EQ(textOf("linkText"), connectorLink());
    EXPECT_EQ(textOf("aiConnectTitle"), QStringLiteral("Use Dovra in Claude or ChatGPT"));

    int expectedCopies = 0;
    const auto copiedOnce = [&](const char* how) {
        SCOPED_TRACE(how);
        ++expectedCopies;
        ASSERT_EQ(copied().size(), expectedCopies) << "one copy per press";
        EXPECT_EQ(copied().last(), connectorLink());
        EXPECT_EQ(Clipboard::instance().text(), connectorLink());
        EXPECT_EQ(toast(), QStringLiteral("Link copied"));
    };
    int lastToast = toastId();
    tap("linkText");
    copiedOnce("a tap on the link");
    EXPECT_GT(toastId(), lastToast);
    lastToast = toastId();
    tap("copyLinkButton");
    copiedOnce("a tap on the copy button");
    EXPECT_GT(toastId(), lastToast) << "a second message for the second copy";

    ASSERT_TRUE(tabTo("linkBox"));
    key(Qt::Key_Space);
    copiedOnce("Space on the link");
    ASSERT_TRUE(tabTo("copyLinkButton"));
    key(Qt::Key_Return);
    copiedOnce("Enter on the copy button");
    screenshot(QStringLiteral("settings"), QStringLiteral("ai_connect_copied_en"));

    LocalizationsScope::instance().setAppLanguage(QStringLiteral("fr"));
    tap("copyLinkButton");
    EXPECT_EQ(toast(), QStringLiteral("Lien copié"));
    EXPECT_EQ(textOf("aiConnectTitle"), QStringLiteral("Utiliser Dovra dans Claude ou ChatGPT"));
    AppPresenter::instance().dismissToast(toastId());
    screenshot(QStringLiteral("settings"), QStringLiteral("ai_connect_fr"));
    KivoTheme::instance().setMode(KivoTheme::Dark);
    screenshot(QStringLiteral("settings"), QStringLiteral("ai_connect_fr_dark"));
}

// The close button and Escape return to the page under it; with nothing under it (the
// page reached by its address) the close button goes to the root.
TEST_F(AiConnectPageTest, CloseAndEscapeLeaveThePage) {
    openFromTheHub();
    tap("closeButton");
    ASSERT_TRUE(reaches("Settings"));
    EXPECT_NE(shown("settingsPage"), nullptr);

    tap("aiConnectCard");
    ASSERT_TRUE(reaches("AiConnect"));
    key(Qt::Key_Escape);
    ASSERT_TRUE(reaches("Settings"));

    router->go(QStringLiteral("/aiConnect"));
    ASSERT_TRUE(reaches("AiConnect"));
    tap("closeButton");
    EXPECT_TRUE(waitUntil([&] { return router->stack().size() == 1 && !shown("aiConnectPage"); }, 3000))
        << qPrintable(topRoute());
}
