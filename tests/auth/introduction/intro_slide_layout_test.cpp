/*
 * Loads the analysis slide on its own at 358 by 640 in three languages and compares two scene
 * positions, the bottom of the reply and the top of the picture. The language is set before each
 * load, and a screenshot is saved for each.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "kivo/internationalization/localizations_scope.h"
#include "qml_test_helper.h"
#include "screenshot_path.h"

// The picture on the analysis slide's bottom-end corner lies below the reply, never
// over its last lines, in the languages whose reply runs longest.
TEST(IntroSlideLayout, TheChartPictureLeavesTheEndOfTheReplyClear) {
    for (const QString code : {QStringLiteral("ja"), QStringLiteral("hi"), QStringLiteral("en")}) {
        SCOPED_TRACE(code.toStdString());
        LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(code));
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/auth/introduction/IntroAnalysisSlide.qml"), {}, {358, 640}))
            << qml.errors().toStdString();
        qml.settle(100);
        QQuickItem* reply = qml.find(QStringLiteral("introAnalysisReply"));
        QQuickItem* picture = qml.find(QStringLiteral("introBottomEndImage"));
        ASSERT_NE(reply, nullptr);
        ASSERT_NE(picture, nullptr);
        const qreal replyBottom = reply->mapToScene(QPointF(0, reply->height())).y();
        const qreal pictureTop = picture->mapToScene(QPointF(0, 0)).y();
        // Scene y grows downwards, so the reply clears the picture when its bottom is the smaller
        // number; half a pixel is allowed for rounding.
        EXPECT_LE(replyBottom, pictureTop + 0.5);
        qml.saveScreenshot(testScreenshotPath(QStringLiteral("intro-analysis-slide-%1.png").arg(code)));
    }
    // The scope is shared by the whole process, so English is put back for later tests.
    LocalizationsScope::instance().setLocale(FFLocalizations::createLocale(QStringLiteral("en")));
}
