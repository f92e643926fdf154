#include <QCoreApplication>
#include <QFontInfo>
#include <QProcess>
#include <QQuickItem>
#include <QSGRendererInterface>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The gallery in light and dark, written to the build folder for a look by eye.
TEST(KitGallery, RendersInLightAndDarkInInter) {
    EXPECT_EQ(QFontInfo(KivoTextStyle::interFont(14, 400)).family(), QStringLiteral("Inter"))
        << "the Inter typeface must be installed";
    struct Case { KivoTheme::ThemeMode mode; const char* file; QRgb background; };
    for (const Case& c : {Case{KivoTheme::ThemeMode::Light, "kit-gallery-light.png", 0xFFFAFAFA},
                          Case{KivoTheme::ThemeMode::Dark, "kit-gallery-dark.png", 0xFF1D2428}}) {
        KivoTheme::instance().setMode(c.mode);
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/kivo/gallery/KitGalleryPage.qml"), {}, {390, 2800}))
            << qml.errors().toStdString();
        qml.settle(1200);  // entrance animations finish
        const QImage image = qml.grab();
        ASSERT_TRUE(image.save(testScreenshotPath(QLatin1String(c.file))));
        EXPECT_EQ(image.pixel(2, 2) | 0xFF000000, c.background) << c.file;
    }
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::System);
}

namespace {

QRgb pixelAt(const QImage& image, QQuickItem* item, QPointF local) {
    const QPointF scene = item->mapToScene(local) * image.devicePixelRatio();
    return image.pixel(scene.toPoint()) | 0xFF000000;
}

// Sum of the three channels: lower is darker.
int lightness(QRgb c) { return qRed(c) + qGreen(c) + qBlue(c); }

constexpr const char* kGpuChildVariable = "DOVRA_GALLERY_GPU_RUN";

}  // namespace

// Shadows and masks are effects, which the software renderer of the other tests does
// not draw: this test runs itself again under a virtual X display with OpenGL, where the
// gallery is drawn as on a desktop and written to kit-gallery-effects.png.
TEST(KitGallery, ShadowsAndMasksDrawnByTheGpuRenderer) {
    if (!qEnvironmentVariableIsSet(kGpuChildVariable)) {
        const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
        ASSERT_FALSE(xvfbRun.isEmpty()) << "xvfb-run is missing: run scripts/install-deps";
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QString::fromLatin1(kGpuChildVariable), QStringLiteral("1"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("QT_QUICK_BACKEND"));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(xvfbRun, {QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1024x4000x24"),
                              QCoreApplication::applicationFilePath(),
                              QStringLiteral("--gtest_filter=KitGallery.ShadowsAndMasksDrawnByTheGpuRenderer")});
        ASSERT_TRUE(child.waitForFinished(120000)) << "the run under the virtual display did not end";
        const QString output = QString::fromLocal8Bit(child.readAll());
        EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << output.toStdString();
        return;
    }

    KivoTheme::instance().setMode(KivoTheme::ThemeMode::Light);
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/kivo/gallery/KitGalleryPage.qml"), {}, {390, 2800}))
        << qml.errors().toStdString();
    ASSERT_EQ(qml.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::OpenGL);
    qml.settle(1200);
    const QImage image = qml.grab();
    ASSERT_TRUE(image.save(testScreenshotPath(QStringLiteral("kit-gallery-effects.png"))));
    const QRgb page = image.pixel(2, 2) | 0xFF000000;

    // Each card's shadow falls on the page where its offset sends it.
    struct Shadow { int card; QPointF outside; };
    for (const Shadow& s : {Shadow{0, {48, 64.5}}, Shadow{1, {48, -5}}, Shadow{2, {48, 66}}}) {
        QQuickItem* card = qml.findShown(QStringLiteral("galleryShadowCard_%1").arg(s.card));
        ASSERT_NE(card, nullptr);
        EXPECT_LT(lightness(pixelAt(image, card, s.outside)), lightness(page) - 3) << "card " << s.card;
    }
    EXPECT_EQ(pixelAt(image, qml.findShown(QStringLiteral("galleryShadowCard_0")), {48, 76}), page)
        << "a shadow of blur 3 ends within a few points";
    // Masked corners show the page; the middle shows the content.
    for (const char* name : {"galleryRoundedImage", "galleryCircleMask"}) {
        QQuickItem* masked = qml.findShown(QString::fromLatin1(name));
        ASSERT_NE(masked, nullptr) << name;
        EXPECT_EQ(pixelAt(image, masked, {1.5, 1.5}), page) << name;
        EXPECT_NE(pixelAt(image, masked, {50, 50}), page) << name;
    }
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::System);
}
