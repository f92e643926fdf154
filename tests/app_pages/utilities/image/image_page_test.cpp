#include <QQuickItem>
#include <gtest/gtest.h>

#include "signed_out_app.h"

// The logo page needs no sign-in: its address shows the logo, 200 points square, at the
// top of an otherwise empty page, and reports the screen. It has no back button: Escape
// leaves it.
namespace {
class ImagePageTest : public SignedOutAppTest {};
}  // namespace

TEST_F(ImagePageTest, TheAddressShowsTheLogoSignedOut) {
    startApp();
    ASSERT_TRUE(waitForItem("welcomePage"));
    router().go(QStringLiteral("/image"));
    ASSERT_TRUE(waitForItem("imagePage"));
    ui->settle(400);
    QQuickItem* logo = find("logoImage");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(logo->width(), 200);
    EXPECT_EQ(logo->height(), 200);
    auto* picture = logo->property("image").value<QQuickItem*>();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(waitUntil([&] { return picture->property("status").toInt() == 1; })) << "the picture loaded";
    EXPECT_LT(logo->mapToScene(QPointF(0, 0)).y(), 100) << "at the top";
    EXPECT_TRUE(screenViews().contains(QStringLiteral("image")));
    for (const char* language : {"en", "fr"}) {
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QString::fromLatin1(language)));
        ui->settle(900);
        const QString path = testScreenshotPath(QStringLiteral("settings/image_%1.png").arg(QString::fromLatin1(language)));
        ASSERT_TRUE(ui->saveScreenshot(path));
    }
    ASSERT_GT(app->router()->stack().size(), 1) << qPrintable(stackNames().join(u','));
    ui->pressKey(Qt::Key_Escape);
    EXPECT_TRUE(waitUntil([&] { return find("imagePage") == nullptr && find("welcomePage") != nullptr; }, 3000));
}
