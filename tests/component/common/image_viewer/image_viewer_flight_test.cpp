#include <QQuickItem>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "qml_test_helper.h"

// The picture viewer opened from a thumbnail (90 x 90 at 40, 120 in a 390 x 844 window):
// the square picture flies from the thumbnail to its fitted place and back.
class ImageViewerFlightTest : public DataRootTest {
protected:
    // The flight's rectangle when it sets off and when it lands.
    struct Flight {
        QRectF start, end;
    };
    Flight watchFlight(const std::function<void()>& trigger) {
        QQuickItem* hero = nullptr;
        trigger();
        EXPECT_TRUE(waitUntil([&] { return (hero = page.findShown("heroFlight")) != nullptr; }, 3000));
        if (!hero) return {};
        // Its first shown frame may already be under way; the start is where fly() put it.
        Flight flight{startOf(hero), {}};
        EXPECT_TRUE(waitUntil([&] { return !hero->isVisible(); }, 3000));
        flight.end = QRectF(hero->x(), hero->y(), hero->width(), hero->height());
        return flight;
    }
    static QRectF startOf(QQuickItem* hero) { return hero->property("startRect").toRectF(); }

    QmlTestHelper page;
};

TEST_F(ImageViewerFlightTest, ThePictureFliesFromTheThumbnailToItsFittedPlaceAndBack) {
    ASSERT_TRUE(page.load("qrc:/tests/support/qml/HeroFlightHarness.qml",
                          {{"picture", "qrc:/qt/qml/Dovra/assets/images/Image_1.png"}}))
        << page.errors().toStdString();
    QObject* viewer = page.window()->findChild<QObject*>("imageViewerDialog");
    ASSERT_TRUE(viewer);
    const QRectF thumbnail(40, 120, 90, 90);
    const QRectF fitted(0, (844 - 390) / 2.0, 390, 390);  // 560 x 560 fitted into the window

    const Flight out = watchFlight([&] { page.click("thumbnail"); });
    EXPECT_EQ(out.start, thumbnail);
    EXPECT_EQ(out.end, fitted);
    EXPECT_TRUE(viewer->property("opened").toBool());

    const Flight back = watchFlight([&] { QMetaObject::invokeMethod(viewer, "closeViewer"); });
    EXPECT_EQ(back.start, fitted);
    EXPECT_EQ(back.end, thumbnail);
    EXPECT_TRUE(waitUntil([&] { return !viewer->property("visible").toBool(); }, 2000)) << "closed once back";
}
