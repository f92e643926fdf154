/*
 * Drives one sample component through load, clicks, typing and grab, checking the outcome in a
 * single label.
 */
#include <QQuickItem>
#include <gtest/gtest.h>

#include "qml_test_helper.h"

TEST(QmlTestHelper, LoadsClicksTypesAndGrabs) {
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(QStringLiteral("qrc:/tests/support/qml/SampleCounter.qml"))) << qml.errors().toStdString();
    qml.click(QStringLiteral("incrementButton"));
    qml.click(QStringLiteral("incrementButton"));
    // typeText() writes into the focused item, so this click has to come first.
    qml.click(QStringLiteral("nameField"));
    qml.typeText(QStringLiteral("ok"));
    // Two clicks and the typed "ok" give "2 ok".
    EXPECT_EQ(qml.find(QStringLiteral("countLabel"))->property("text").toString(), QStringLiteral("2 ok"));
    const QImage image = qml.grab();
    // Not the 390 that load() takes as its default width.
    EXPECT_EQ(image.width(), 200);
    EXPECT_FALSE(image.isNull());
}
