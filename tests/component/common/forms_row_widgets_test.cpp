/*
 * Tests small pieces used in list rows and forms: the line with an amount in its original
 * currency, the note line and the picture viewer. The currency line is checked first through its
 * static functions and then as a loaded item, and both depend on the amount format kept in the
 * shared app state. The row pieces must also take up no room when they have nothing to show, so
 * implicit sizes are checked along with visibility.
 */
#include <QImage>
#include <QQuickItem>
#include <gtest/gtest.h>

#include "app_state.h"
#include "component/currency/original_amount_line/original_amount_line.h"
#include "app_state_fixture.h"
#include "event_loop.h"
#include "qml_test_helper.h"

namespace {

const QString kLineUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/currency/original_amount_line/OriginalAmountLine.qml");
const QString kNoteUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/transactions/transaction_note/TransactionNoteWidget.qml");
const QString kViewerUrl = QStringLiteral("qrc:/qt/qml/Dovra/component/common/image_viewer/ImageViewerWidget.qml");

class RowPiecesTest : public AppStateTest {
protected:
    void SetUp() override {
        AppStateTest::SetUp();
    }
    void TearDown() override {
        AppStateTest::TearDown();
    }
    // Turns the short form on with either separator, so every full amount expected after a call
    // also proves that the line ignores it.
    void useDotSeparator(bool dot) {
        FFAppState::instance().updateAmountFormatStruct([dot](AmountFormatStruct& f) {
            f.dotSeparator = dot;
            f.shortForm = true;  // the line ignores the short form
        });
    }
};

}  // namespace

TEST_F(RowPiecesTest, OriginalAmountLineShowsOnlyForAForeignTypedAmount) {
    struct Case {
        std::optional<double> amount;
        std::optional<QString> currency;
        std::optional<QString> wallet;
        bool shows;
    };
    // The line needs an amount and a non-empty currency that differs from the wallet's. An unknown
    // wallet currency counts as different, so the line is shown then.
    const Case cases[] = {
        {10.5, QStringLiteral("EUR"), QStringLiteral("USD"), true},
        {10.5, QStringLiteral("usd"), QStringLiteral("USD"), false},  // case is ignored
        {std::nullopt, QStringLiteral("EUR"), QStringLiteral("USD"), false},
        {10.5, QString(), QStringLiteral("USD"), false},
        {10.5, std::nullopt, QStringLiteral("USD"), false},
        {10.5, QStringLiteral("EUR"), std::nullopt, true},  // no wallet code known
    };
    for (const Case& c : cases) {
        // The -1 and "none" below serve the failure message only and do not enter the check.
        EXPECT_EQ(OriginalAmountLine::shows(c.amount, c.currency, c.wallet), c.shows)
            << c.amount.value_or(-1) << " " << c.currency.value_or("none").toStdString() << " / "
            << c.wallet.value_or("none").toStdString();
    }
}

TEST_F(RowPiecesTest, OriginalAmountLineWritesTheFullAmountWithTheCodeAfterIt) {
    useDotSeparator(false);
    // The code is put in capitals, and the fraction is not padded: 1234.5 gets no second decimal.
    EXPECT_EQ(OriginalAmountLine::text(1234.5, QStringLiteral("eur")), QStringLiteral("1,234.5 EUR"));
    EXPECT_EQ(OriginalAmountLine::text(1234567, QStringLiteral("JPY")), QStringLiteral("1,234,567 JPY"));
    useDotSeparator(true);
    EXPECT_EQ(OriginalAmountLine::text(1234.5, QStringLiteral("EUR")), QStringLiteral("1.234,5 EUR"))
        << "grouped with dots as every amount of the app is";

    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(kLineUrl, {{"originalAmount", 10.5}, {"originalCurrency", "eur"}, {"walletCurrency", "USD"}}))
        << qml.errors().toStdString();
    // The dot separator chosen above is still in force, so the decimal sign is a comma here.
    EXPECT_EQ(qml.root()->property("text").toString(), QStringLiteral("10,5 EUR"));
    EXPECT_GT(qml.root()->implicitWidth(), 0);

    // Given in small letters on both sides, the currencies now match, and the line has to give up
    // its space as well as hide.
    qml.root()->setProperty("walletCurrency", QStringLiteral("eur"));
    qml.settle();
    EXPECT_FALSE(qml.root()->isVisible());
    EXPECT_EQ(qml.root()->implicitWidth(), 0) << "a row in its wallet currency gets no space for the line";
    EXPECT_EQ(qml.root()->implicitHeight(), 0);
}

TEST_F(RowPiecesTest, NoteLineIsTrimmedCutToOneLineOrLeftOut) {
    QmlTestHelper qml;
    ASSERT_TRUE(qml.load(kNoteUrl, {{"note", "  paid by card  "}})) << qml.errors().toStdString();
    QQuickItem* text = qml.find(QStringLiteral("transactionNoteText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->property("text").toString(), QStringLiteral("paid by card"));
    EXPECT_GT(qml.root()->implicitHeight(), 0);

    // The width is forced narrow so that the text cannot fit; otherwise neither the single line
    // nor the cut would be proved.
    qml.root()->setWidth(120);
    qml.root()->setProperty("note", QStringLiteral("a very long note that cannot fit on a narrow row at all"));
    qml.settle();
    EXPECT_EQ(text->property("lineCount").toInt(), 1);
    EXPECT_TRUE(text->property("truncated").toBool()) << "cut with an ellipsis";

    // These are the three ways a note can be empty: only spaces, a null from QML, and an invalid
    // variant, which QML sees as undefined.
    for (const QVariant& empty : {QVariant(QStringLiteral("   ")), QVariant::fromValue(nullptr), QVariant()}) {
        qml.root()->setProperty("note", empty);
        qml.settle();
        EXPECT_FALSE(qml.root()->isVisible());
        EXPECT_EQ(qml.root()->implicitHeight(), 0);
    }
}

TEST_F(RowPiecesTest, ViewerShowsTheErrorPictureForAnAddressThatCannotBeLoaded) {
    QmlTestHelper qml;
    // The address points at the local machine, so the failed load needs no outside network.
    ASSERT_TRUE(qml.load(kViewerUrl, {{"imageUrl", "http://127.0.0.1:1/missing.png"}})) << qml.errors().toStdString();
    qml.root()->setSize(QSizeF(390, 844));
    // The stand-in is light grey on the viewer's black.
    const bool replaced = waitUntil(
        [&] {
            // Loading fails at an unknown moment, so the window is grabbed again on each poll, for
            // up to 5 s. The middle pixel's grey value runs from 0 for black to 255 for white, and
            // above 200 means the light picture is there. An empty grab is ruled out before the
            // pixel is read.
            qml.settle(50);
            const QImage shot = qml.grab();
            return !shot.isNull() && qGray(shot.pixel(shot.width() / 2, shot.height() / 2)) > 200;
        },
        5000);
    EXPECT_TRUE(replaced);
}
