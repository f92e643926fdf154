#include <QQuickItem>
#include <QQuickWindow>
#include <gtest/gtest.h>

#include "qml_test_helper.h"

namespace {

// The darkest each point gets while a black band crosses a 300 × 100 box on the
// window's white, its progress going from 0 to 1.
QList<int> darkestWhileCrossing(qreal radius, const QList<QPoint>& points) {
    QmlTestHelper qml;
    EXPECT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/kivo/animations/KivoShimmerBand.qml"),
                         {{"color", QColor(Qt::black)}, {"radius", radius}}, {300, 100}))
        << qml.errors().toStdString();
    QList<int> darkest(points.size(), 255);
    if (!qml.root()) return darkest;
    for (int step = 0; step <= 50; ++step) {
        qml.root()->setProperty("progress", step / 50.0);
        const QImage shown = qml.window()->grabWindow();  // renders the frame there and then
        for (int i = 0; i < points.size(); ++i) darkest[i] = std::min(darkest[i], shown.pixelColor(points[i]).lightness());
    }
    return darkest;
}

}  // namespace

// With rounded corners the band passes through the corners' inside and never over
// what lies outside them, at every corner; a square box gets it up to its corners.
TEST(KivoShimmerBand, StaysInsideTheRoundedCornersOfItsBox) {
    // Per corner: a point just inside it, outside a corner rounded by 20, and one well
    // inside the rounding; then the box's middle.
    const QList<QPoint> points{{1, 1}, {10, 10}, {298, 1}, {289, 10}, {1, 98}, {10, 89}, {298, 98}, {289, 89}, {150, 50}};
    const QList<int> rounded = darkestWhileCrossing(20, points);
    const QList<int> square = darkestWhileCrossing(0, points);
    for (int i = 0; i < points.size(); ++i) {
        const bool outsideTheRounding = i < 8 && i % 2 == 0;
        if (outsideTheRounding) EXPECT_GE(rounded[i], 250) << "untouched at " << points[i].x() << "," << points[i].y();
        else EXPECT_LT(rounded[i], 60) << "crossed at " << points[i].x() << "," << points[i].y();
        EXPECT_LT(square[i], 60) << "the square box is crossed at " << points[i].x() << "," << points[i].y();
    }
}
