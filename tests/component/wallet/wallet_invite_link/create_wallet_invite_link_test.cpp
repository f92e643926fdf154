/*
 * Drives the invite-link sheet mostly through its buttons and compares three sides: the link in
 * the sheet's state, the rows read back from the backend, and what the clipboard and share doubles
 * recorded. The link arrives asynchronously, so the online tests wait until it is non-empty before
 * they click. The second test also makes the share dialog through the window's make function, to
 * measure its layout and use its copy button in two languages.
 */
#include "component/wallet/wallet_invite_link/create_wallet_invite_link_widget_state.h"
#include "l10n/invite_message.h"
#include "l10n/wallet_strings.h"
#include "kivo/internationalization/localizations_scope.h"
#include "services/invite_links/invite_links.h"
#include "wallet_sharing_fixture.h"

// The invite-link sheet after a wallet was made: shown online it writes one open
// invitation of the current wallet and offers its link; offline it writes nothing.
namespace {

const QString kSheetUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/wallet/wallet_invite_link/CreateWalletInviteLinkWidget.qml");

class CreateWalletInviteLinkTest : public WalletSharingTest {
protected:
    // Reads the rows from the backend and not from the sheet, so a count shows what was really
    // written. The query does not filter on is_active, so a withdrawn invitation would still be
    // counted.
    QJsonArray invites() { return backendRows("wallet_invites?wallet_id=eq." + QString::number(wallet)); }
};

TEST_F(CreateWalletInviteLinkTest, OnlineItMakesTheLinkToCopyAndShare) {
    auto* linkSheet = stateOf<CreateWalletInviteLinkWidgetState>(openSheet(kSheetUrl, {{"userName", "Ann"}}));
    ASSERT_TRUE(linkSheet);
    ASSERT_TRUE(waitUntil([&] { return !linkSheet->link().isEmpty(); }, 10000));
    const QJsonArray made = invites();
    ASSERT_EQ(made.size(), 1);
    const QJsonObject invite = made.first().toObject();
    EXPECT_EQ(invite.value("user_name").toString(), "Ann");
    EXPECT_EQ(invite.value("wallet_name").toString(), "Main");
    EXPECT_TRUE(invite.value("is_active").toBool());
    // The expected link is built from the id of the stored row, which ties the link on the sheet
    // to the one invitation it wrote.
    EXPECT_EQ(linkSheet->link(), InviteLinks::wallet(invite.value("id").toString()));
    shot("invite_link_sheet");

    sheet->click(sheet->findShown("copyInviteLink"));
    EXPECT_EQ(doubles.clipboard.copiedTexts(), QStringList{linkSheet->link()});
    EXPECT_EQ(toast(), WalletStrings::linkCopied());
    sheet->click(sheet->findShown("shareInviteLink"));
    ASSERT_EQ(doubles.share.calls().size(), 1);
    EXPECT_EQ(doubles.share.calls().first().text, formatInviteMessage(linkSheet->link(), "en"));

    // With another route pushed first, the HomePage check after closing cannot pass merely because
    // the router never moved.
    router->pushNamed("Category");
    // The toast now shows over the sheet; let it go before tapping under it.
    AppPresenter::instance().dismissToast(AppPresenter::instance().toastId());
    ASSERT_TRUE(waitUntil([] { return !AppPresenter::instance().toastShown(); }, 3000));
    sheet->click(sheet->findShown("inviteLinkClose"));
    EXPECT_EQ(router->top()->routeName(), "HomePage");
    EXPECT_EQ(invites().size(), 1) << "closing leaves the invitation open";
}

// The toast of a copy shows above the sheet it came from, and this desktop's share
// dialog keeps its words whole, its buttons inside it and says when it has copied.
TEST_F(CreateWalletInviteLinkTest, CopyingShowsItAndTheShareDialogFitsItsTexts) {
    for (const char* language : {"en", "es"}) {
        SCOPED_TRACE(language);
        LocalizationsScope::instance().setAppLanguage(QString::fromLatin1(language));
        auto* linkSheet = stateOf<CreateWalletInviteLinkWidgetState>(openSheet(kSheetUrl, {{"userName", "Ann"}}));
        ASSERT_TRUE(linkSheet);
        ASSERT_TRUE(waitUntil([&] { return !linkSheet->link().isEmpty(); }, 10000));
        // This copy puts the bare link on the clipboard; the dialog's copy button further down
        // puts the whole message there.
        sheet->click(sheet->findShown("copyInviteLink"));
        EXPECT_EQ(toast(), WalletStrings::linkCopied());
        QQuickItem* shownToast = sheet->findShown("appToast");
        ASSERT_NE(shownToast, nullptr);
        QQuickItem* sheetItem = sheet->findShown("copyInviteLink");
        // Both live in the window's overlay: the toast is stacked above the sheet's popup.
        QQuickItem* sheetPopupItem = sheetItem;
        // In Qt Quick, z orders siblings only, so the button's own z says nothing against the
        // toast's. The loop climbs from the button to the ancestor that shares the toast's parent.
        // If there is none it stops at the root, whose parent is null, and the assertion after it
        // fails.
        while (sheetPopupItem->parentItem() && sheetPopupItem->parentItem() != shownToast->parentItem())
            sheetPopupItem = sheetPopupItem->parentItem();
        ASSERT_EQ(sheetPopupItem->parentItem(), shownToast->parentItem()) << "toast and sheet share the overlay";
        EXPECT_GT(shownToast->z(), sheetPopupItem->z()) << "the toast is drawn over the sheet";
        shot("link_copied");

        sheet->click(sheet->findShown("shareInviteLink"));
        QVariant made;
        const QVariantMap texts{{"copyText", FFLocalizations::of().getText("s1dnyn06")},
                                {"mailText", FFLocalizations::of().getText("v77ytz2l")},
                                {"copiedText", WalletStrings::copied()}};
        // The function is looked up by name at run time, with QVariant for its arguments and its
        // result. If the call does not go through, made stays empty and the null check on dialog
        // catches it.
        QMetaObject::invokeMethod(sheet->window(), "make", Q_RETURN_ARG(QVariant, made),
                                  Q_ARG(QVariant, QStringLiteral("qrc:/qt/qml/Dovra/platform/share/ShareDialog.qml")),
                                  Q_ARG(QVariant, texts));
        QObject* dialog = made.value<QObject*>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(waitUntil([&] { return dialog->property("opened").toBool(); }, 3000));
        sheet->settle(300);
        QQuickItem* text = sheet->findShown("shareText");
        ASSERT_NE(text, nullptr);
        // Text.Wrap breaks between words where it can and inside a word only when that word is
        // wider than the line, as a long link may be.
        EXPECT_EQ(text->property("wrapMode").toInt(), 4) << "lines break between words (Text.Wrap)";
        // The text's box stands for the usable width of the dialog. It and the buttons are mapped
        // to scene coordinates so that their edges compare whatever their parents are; the half
        // pixel allowed below absorbs fractional layout positions.
        const QRectF box = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        for (const char* name : {"shareCopy", "shareMail"}) {
            QQuickItem* button = sheet->findShown(name);
            ASSERT_NE(button, nullptr) << name;
            const QRectF at = button->mapRectToScene(QRectF(0, 0, button->width(), button->height()));
            EXPECT_GE(at.left(), box.left() - 0.5) << name << " starts inside the dialog";
            EXPECT_LE(at.right(), box.right() + 0.5) << name << " ends inside the dialog";
        }
        shot("share_dialog");
        sheet->click(sheet->findShown("shareCopy"));
        // The clipboard double keeps its earlier entries, among them the link copied from the
        // sheet, so only the last one belongs to this click.
        EXPECT_EQ(doubles.clipboard.copiedTexts().last(), formatInviteMessage(linkSheet->link(), language));
        EXPECT_TRUE(dialog->property("opened").toBool()) << "the dialog stays to show the copy";
        EXPECT_EQ(sheet->findShown("shareCopy")->property("text").toString(), WalletStrings::copied());
        shot("share_dialog_copied");
    }
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
}

TEST_F(CreateWalletInviteLinkTest, OfflineItMakesNothing) {
    // The connection has to go before the sheet opens, because a sheet shown online starts making
    // its link without a tap.
    switchInterfaces(false);
    auto* linkSheet = stateOf<CreateWalletInviteLinkWidgetState>(openSheet(kSheetUrl, {}));
    ASSERT_TRUE(linkSheet);
    sheet->settle(300);
    EXPECT_TRUE(linkSheet->link().isEmpty());
    // Called on the state directly, so the guard against an empty link is tested whatever the
    // buttons show.
    linkSheet->copyLink();
    linkSheet->shareLink({});
    EXPECT_TRUE(doubles.clipboard.copiedTexts().isEmpty());
    EXPECT_TRUE(doubles.share.calls().isEmpty());
    switchInterfaces(true);
    // A write that must not happen cannot be waited for, so the test leaves time for a late one
    // before it counts the rows.
    sheet->settle(300);
    EXPECT_TRUE(invites().isEmpty()) << "no second try once online";
}

}  // namespace
