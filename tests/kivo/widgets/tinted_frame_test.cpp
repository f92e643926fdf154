#include <QQuickItem>
#include <QSGRendererInterface>
#include <gtest/gtest.h>

#include "event_loop.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

namespace {

// The mean brightness (0..255) of the pixels of `item` that differ from white.
double inkBrightness(const QImage& shot, QQuickItem* item) {
    const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    double sum = 0;
    int count = 0;
    for (int y = int(box.top()); y < int(box.bottom()); ++y)
        for (int x = int(box.left()); x < int(box.right()); ++x) {
            const QColor c = shot.pixelColor(x, y);
            if (c.red() > 245 && c.green() > 245 && c.blue() > 245) continue;
            sum += (c.red() + c.green() + c.blue()) / 3.0;
            ++count;
        }
    return count ? sum / count : 255;
}

bool near(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) <= 3 && std::abs(a.green() - b.green()) <= 3 && std::abs(a.blue() - b.blue()) <= 3;
}

}  // namespace

// Under the software renderer the tint is drawn: the colour covers the content's shape
// (not its box) as far as the strength says, and follows the content as it changes.
TEST(TintTest, TheSoftwareRendererDrawsTheTintOverTheShapeOnly) {
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/kivo/widgets/TintHarness.qml"), {}, {390, 420}))
        << qml.errors().toStdString();
    ASSERT_EQ(qml.window()->rendererInterface()->graphicsApi(), QSGRendererInterface::Software);
    QQuickItem* tint = qml.find(QStringLiteral("shapeTint"));
    ASSERT_NE(tint, nullptr);
    const QPoint centre = tint->mapToScene(QPointF(40, 40)).toPoint();
    const QPoint corner = tint->mapToScene(QPointF(3, 3)).toPoint();  // inside the box, outside the circle

    struct Case {
        double strength;
        const char* shape;
        QColor expected;
    };
    const Case cases[] = {
        {0.0, "#ff0000", QColor(255, 0, 0)},
        {1.0, "#ff0000", QColor(0, 0, 0)},
        {0.5, "#ff0000", QColor(128, 0, 0)},
        // The copy follows the content: a new colour under the same tint.
        {0.5, "#0000ff", QColor(0, 0, 128)},
        {0.0, "#0000ff", QColor(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.strength << " over " << c.shape);
        qml.root()->setProperty("strength", c.strength);
        qml.root()->setProperty("shapeColor", QColor(QString::fromLatin1(c.shape)));
        QColor shown;
        EXPECT_TRUE(waitUntil([&] { return near(shown = qml.grab().pixelColor(centre), c.expected); }, 2000))
            << "centre shows " << shown.name().toStdString();
        EXPECT_TRUE(near(qml.grab().pixelColor(corner), Qt::white)) << "the box around the shape stays clear";
    }
}

// The assistant's figure under the onboarding's dark tint comes out darker than without it.
TEST(TintTest, TheAssistantFigureDarkensUnderItsTint) {
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/kivo/widgets/TintHarness.qml"), {}, {390, 420}))
        << qml.errors().toStdString();
    QQuickItem* tint = qml.find(QStringLiteral("avatarTint"));
    ASSERT_NE(tint, nullptr);
    double plain = 255;
    ASSERT_TRUE(waitUntil([&] { return (plain = inkBrightness(qml.grab(), tint)) < 250; }, 3000)) << "the figure is drawn";
    qml.root()->setProperty("avatarStrength", 0.6);
    double dark = plain;
    EXPECT_TRUE(waitUntil([&] { return (dark = inkBrightness(qml.grab(), tint)) < plain * 0.6; }, 2000))
        << "plain " << plain << ", tinted " << dark;
    ASSERT_TRUE(qml.saveScreenshot(testScreenshotPath(QStringLiteral("tinted-assistant.png"))));
}
