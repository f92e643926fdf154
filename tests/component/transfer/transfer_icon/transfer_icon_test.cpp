#include <QQuickItem>
#include <gtest/gtest.h>

#include "qml_test_helper.h"

// The receiving leg shows money coming in; every other row the money going out.
TEST(TransferIcon, PictureFollowsTheDirection) {
    for (const bool incoming : {true, false}) {
        QmlTestHelper qml;
        ASSERT_TRUE(qml.load(QStringLiteral("qrc:/qt/qml/Dovra/component/transfer/transfer_icon/TransferIconWidget.qml"),
                             {{"isIncoming", incoming}}, {50, 50}))
            << qml.errors().toStdString();
        QQuickItem* picture = qml.find(QStringLiteral("transferIconPicture"));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->property("status").toInt(), 1) << "the picture loads";  // Image.Ready
        EXPECT_TRUE(picture->property("source").toString().endsWith(incoming ? "money-in.png" : "send-money.png"));
    }
}
