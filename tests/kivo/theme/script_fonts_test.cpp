/*
 * Checks that switching the app language gives the theme and the application a font with the right
 * script, and that Hindi text sits centred in its line. The language goes in through
 * LocalizationsScope and the font comes out of KivoTheme's text styles. Centring is measured by
 * drawing a line into an image and looking for dark pixels.
 */
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/internationalization/localizations_scope.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/theme/script_fonts.h"

namespace {

// Rows of empty line box above and below the ink of one line drawn in the font.
std::pair<int, int> spaceAboveAndBelowInk(const QFont& font, const QString& text) {
    const QFontMetricsF metrics(font);
    QImage image(400, int(std::ceil(metrics.height())), QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    // drawText takes the baseline, so placing it at the ascent makes row 0 the top of the line
    // box.
    painter.drawText(QPointF(2, metrics.ascent()), text);
    painter.end();
    int top = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Pixels lighter than mid grey, such as faint smoothing at the edges, do not count as
            // ink. One dark pixel settles a row.
            if (qGray(image.pixel(x, y)) >= 128) continue;
            if (top < 0) top = y;
            bottom = y;
            break;
        }
    }
    // In an image 20 rows high with ink from row 4 to row 15, this gives 4 above and 20 - 1 - 15 =
    // 4 below. With no ink at all, top stays -1, which fails the caller's check for at least one
    // row.
    return {top, image.height() - 1 - bottom};
}

class ScriptFontsTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        runTask(FFLocalizations::initialize());
    }
    void TearDown() override {
        // The language outlasts the test in a singleton, so English is put back for the tests that
        // follow.
        LocalizationsScope::instance().setAppLanguage(QStringLiteral("en"));
        DataRootTest::TearDown();
    }
};

}  // namespace

TEST_F(ScriptFontsTest, EachLanguageIsSetInAFaceThatHasItsScript) {
    const struct {
        const char* language;
        QString family;
        QFontDatabase::WritingSystem script;
    } cases[] = {
        {"en", "Inter", QFontDatabase::Latin},
        {"fr", "Inter", QFontDatabase::Latin},
        {"hi", "Noto Sans Devanagari Centred", QFontDatabase::Devanagari},
        {"ja", "Noto Sans CJK JP", QFontDatabase::Japanese},
        {"ko", "Noto Sans CJK KR", QFontDatabase::Korean},
        {"zh_Hans", "Noto Sans CJK SC", QFontDatabase::SimplifiedChinese},
        {"zh_Hant", "Noto Sans CJK TC", QFontDatabase::TraditionalChinese},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        LocalizationsScope::instance().setAppLanguage(QLatin1String(c.language));
        const QFont font = KivoTheme::instance().bodyMedium().font;
        // QFontInfo names the font really in use, while QFont would only repeat the requested name
        // even if it were not installed.
        EXPECT_EQ(QFontInfo(font).family(), c.family) << "installed and chosen";
        EXPECT_TRUE(QFontDatabase::writingSystems(QFontInfo(font).family()).contains(c.script));
        EXPECT_TRUE(font.families().contains("Inter")) << "Latin letters the face lacks";
        EXPECT_EQ(QGuiApplication::font().families(), font.families()) << "the application font follows";
    }
}

TEST_F(ScriptFontsTest, HindiInkSitsInTheMiddleOfTheLine) {
    const QString sample = QStringLiteral("ईमेल पासवर्ड लेनदेन");
    LocalizationsScope::instance().setAppLanguage(QStringLiteral("hi"));
    for (const KivoTextStyle& style : {KivoTheme::instance().bodyMedium(), KivoTheme::instance().labelSmall(),
                                       KivoTheme::instance().titleMedium()}) {
        const auto [above, below] = spaceAboveAndBelowInk(style.font, sample);
        // A difference of one row is allowed because an odd number of spare rows cannot be halved:
        // 9 can only split into 5 and 4.
        EXPECT_LE(std::abs(above - below), 1) << style.font.pixelSize() << " px: " << above << " above, " << below << " below";
        EXPECT_GE(above, 1) << "marks above the headline stay inside the line";
    }
}
