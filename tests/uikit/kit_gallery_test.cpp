/*
 * Renders the gallery page once in each theme mode, saves a picture of each, and checks one
 * background pixel. The theme is a shared singleton, so the mode is set before the page loads and
 * put back to System at the end.
 */
#include <QFontInfo>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "kivo/theme/kivo_theme.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The gallery in light and dark, written to the build folder for a look by eye.
TEST(KitGallery, RendersInLightAndDarkInInter) {
    // QFontInfo reports the font that was really matched, so a silent fallback to another family
    // fails here.
    EXPECT_EQ(QFontInfo(KivoTextStyle::interFont(14, 400)).family(), QStringLiteral("Inter"))
        << "the Inter typeface must be installed";
    struct Case { KivoTheme::ThemeMode mode; const char* file; QRgb background; };
    for (const Case& c : {Case{KivoTheme::ThemeMode::Light, "kit-gallery-light.png", 0xFFFAFAFA},
                          Case{KivoTheme::ThemeMode::Dark, "kit-gallery-dark.png", 0xFF1D2428}}) {
        KivoTheme::instance().setMode(c.mode);
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/kivo/gallery/KitGalleryPage.qml"), {}, {390, 2450}))
            << qml.errors().toStdString();
        qml.settle(1200);  // entrance animations finish
        const QImage image = qml.grab();
        ASSERT_TRUE(image.save(testScreenshotPath(QLatin1String(c.file))));
        // The alpha bits are forced on so that only the colour is compared; the pixel lies close
        // to the corner, on the page background.
        EXPECT_EQ(image.pixel(2, 2) | 0xFF000000, c.background) << c.file;
    }
    KivoTheme::instance().setMode(KivoTheme::ThemeMode::System);
}
