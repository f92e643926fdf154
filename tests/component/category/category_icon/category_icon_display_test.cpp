/*
 * Checks that category icons can be drawn without a network. QML components are loaded into a
 * window, and the image items inside them are found by object name to see which source drew the
 * picture. The first test has no backend at all and relies on the built-in assets. The fixture
 * after it stores categories with icon URLs, runs IconPrecacheService and reads done(), and
 * finally stops the backend to show that a fetched icon is still drawn from the cache.
 */
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "sync_backend_fixture.h"
#include "component/category/category_icon/category_icon_catalogue.h"
#include "component/category/category_icon/icon_precache_service.h"
#include "platform/image_cache/image_cache.h"
#include "qml_test_helper.h"
#include "repositories/category_repository.h"
#include "repositories/repository_registry.h"
#include "repositories/wallet_repository.h"
#include "screenshot_path.h"

namespace {

// Encodes a plain square of one colour in memory, so an upload needs no image file on disk. The
// buffer writes straight into bytes.
QByteArray pngBytes(QColor color) {
    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// An image item can exist but be hidden, or be visible but still loading, so only one that is both
// visible and ready counts as drawn.
bool shownFrom(QQuickItem* icon, const char* imageName) {
    auto* image = icon->findChild<QQuickItem*>(imageName);
    return image && image->isVisible() && image->property("status").toInt() == 1;  // Image.Ready
}

}  // namespace

// With nothing listening where the backend should be, every cell of the picker draws
// its icon from the built-in assets, and so does an icon whose URL points elsewhere.
TEST(CategoryIconDisplayTest, EveryPickerCellDrawsFromItsAssetWithoutABackend) {
    BuildSettings settings;
    settings.backendUrl = QStringLiteral("http://127.0.0.1:1");
    // Installed before the QML is loaded, because the catalogue builds its icon URLs from the
    // backend address.
    BuildSettings::install(settings);
    QmlTestHelper picker;
    // The window is 3000 high so that the whole picker fits and each cell can be found as shown
    // without scrolling.
    ASSERT_TRUE(picker.load(QStringLiteral("qrc:/qt/qml/Dovra/component/category/category_icon/IconSelectionWidget.qml"), {},
                            {390, 3000}))
        << picker.errors().toStdString();
    picker.settle(300);
    const QList<CategoryIconEntry> entries = CategoryIconCatalogue::entries();
    for (const CategoryIconEntry& e : entries) {
        QQuickItem* cell = picker.findShown(QStringLiteral("iconCell_%1").arg(e.id));
        // Stops here for a missing cell, since shownFrom() would follow the null pointer.
        ASSERT_TRUE(cell) << e.id;
        EXPECT_TRUE(shownFrom(cell, "categoryIconAsset")) << e.url.toStdString();
    }
    ASSERT_TRUE(picker.saveScreenshot(testScreenshotPath(QStringLiteral("category/icon_picker_all.png"))));

    QmlTestHelper elsewhere;
    ASSERT_TRUE(elsewhere.load(QStringLiteral("qrc:/qt/qml/Dovra/component/category/category_icon/CategoryIconWidget.qml"),
                               {{"iconImageUrl", "https://elsewhere.example/storage/v1/object/public/x/y.png"}}));
    elsewhere.settle(100);
    EXPECT_TRUE(shownFrom(elsewhere.root(), "categoryIconAsset")) << "the default icon, without a request";
    BuildSettings::install(BuildSettings{});
}

// The precache against a real backend and the signed-in user's local categories.
class IconPrecacheTest : public SyncBackendTest {
protected:
    void SetUp() override {
        SyncBackendTest::SetUp();
        if (IsSkipped()) return;
        // Whether the precache is done is kept outside the fixture, so a done from an earlier test
        // would spoil the checks for not done below.
        IconPrecacheService::resetForTesting();
        // The categories added by the tests refer to a wallet by id, so one has to exist first.
        wallet = runTask(RepositoryRegistry::instance().wallet().insert(
                             {{"name", "Main"}, {"user_id", userId}, {"currency_code", "USD"}}))
                     .id();
    }
    void TearDown() override {
        IconPrecacheService::resetForTesting();
        SyncBackendTest::TearDown();
    }
    void addCategory(const QString& icon) {
        runTask(RepositoryRegistry::instance().category().insert(
            {{"title", "C"}, {"type", "Expense"}, {"user_id", userId}, {"wallet_id", wallet}, {"icon_image_url", icon}}));
    }
    // An icon without a built-in asset, stored on the backend.
    QString uploadedIcon(const QString& name) {
        const QString path = userId + "/" + name;
        // Uploaded below the user's own id with the user's token. The upload path has no "public"
        // in it, the URL returned below does.
        const HttpResult r = http->request("POST", "/storage/v1/object/input-image/" + path, pngBytes(Qt::darkGreen),
                                           client->currentSession()->accessToken);
        // An ASSERT cannot be used in a function that returns a value, so a failed upload is
        // recorded and the test carries on.
        EXPECT_EQ(r.status, 200) << r.body.constData();
        return backend.baseUrl() + "/storage/v1/object/public/input-image/" + path;
    }
    qint64 wallet = 0;
};

TEST_F(IconPrecacheTest, BuiltInIconsNeedNoDownloadAndAnEmptyTableMarksNothing) {
    runTask(IconPrecacheService::precacheCategoryIcons());
    // With no categories the precache does not count as done, so a later call, once there are
    // some, still does its work.
    EXPECT_FALSE(IconPrecacheService::done()) << "no local category yet";
    addCategory(backend.baseUrl() + "/storage/v1/object/public/category-icon-current/Food%20%26%20Drinks/burger.png");
    runTask(IconPrecacheService::precacheCategoryIcons());
    // The only icon has a built-in asset, so nothing was left to fetch and the work counts as
    // done.
    EXPECT_TRUE(IconPrecacheService::done());
}

TEST_F(IconPrecacheTest, FailedFetchesLeaveItToTheNextCallAndAPrecachedIconShowsOffline) {
    // Nothing was uploaded under this name, so the fetch is bound to fail.
    addCategory(backend.baseUrl() + "/storage/v1/object/public/input-image/" + userId + "/missing.png");
    runTask(IconPrecacheService::precacheCategoryIcons());
    EXPECT_FALSE(IconPrecacheService::done()) << "every fetch failed";

    const QString icon = uploadedIcon("own.png");
    addCategory(icon);
    runTask(IconPrecacheService::precacheCategoryIcons());
    // The category with the missing icon is still there, so one icon that could be fetched is
    // enough to count as done.
    EXPECT_TRUE(IconPrecacheService::done());
    EXPECT_TRUE(ImageCache::instance().cachedFile(QUrl(icon)));

    // Stopped before the widget is loaded, so the picture can only come from the cache.
    backend.kill();
    QmlTestHelper shown;
    ASSERT_TRUE(shown.load(QStringLiteral("qrc:/qt/qml/Dovra/component/category/category_icon/CategoryIconWidget.qml"),
                           {{"iconImageUrl", icon}}));
    // The image is waited for because it may not be ready as soon as the widget is loaded.
    EXPECT_TRUE(waitUntil([&] { return shownFrom(shown.root(), "categoryIconNetwork"); }, 5000));
    // The symbol must not stay visible together with the picture.
    EXPECT_FALSE(shown.root()->findChild<QQuickItem*>("categoryIconSymbol")->isVisible());
}
