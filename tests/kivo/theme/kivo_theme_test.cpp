/*
 * Checks how the theme mode is stored and read back, which colours and fonts each mode gives, and
 * how a text style is overridden. The mode lives in static state backed by one boolean preference,
 * and that preference counts only after initialize has run. The palette test works on a theme
 * object of its own, and the override test on plain style values.
 */
#include <gtest/gtest.h>

#include "data_root_fixture.h"
#include "event_loop.h"
#include "kivo/theme/app_radius.h"
#include "kivo/theme/kivo_theme.h"
#include "kivo/theme/text_style_helper.h"
#include "platform/preferences/preferences_store.h"

// The reset comes after the data root is set up and before it is taken down, so no mode read from
// one test's preferences carries over to the next.
class KivoThemeTest : public DataRootTest {
protected:
    void SetUp() override {
        DataRootTest::SetUp();
        KivoTheme::resetForTests();
    }
    void TearDown() override {
        KivoTheme::resetForTests();
        DataRootTest::TearDown();
    }
};

TEST_F(KivoThemeTest, StoredModeRoundTripsAndSystemRemovesTheKey) {
    PreferencesStore::instance().setBool(QStringLiteral("__theme_mode__"), true);
    EXPECT_EQ(KivoTheme::themeMode(), KivoTheme::ThemeMode::System) << "not initialised yet";
    // Before initialize, the save must leave the store alone: the true written above has to
    // survive a request for Light.
    runTask(KivoTheme::saveThemeMode(KivoTheme::ThemeMode::Light));
    EXPECT_EQ(PreferencesStore::instance().getBool(QStringLiteral("__theme_mode__")), true)
        << "writes before initialize are skipped";

    // Now the stored true is read, and it means Dark.
    runTask(KivoTheme::initialize());
    EXPECT_EQ(KivoTheme::themeMode(), KivoTheme::ThemeMode::Dark);
    runTask(KivoTheme::saveThemeMode(KivoTheme::ThemeMode::Light));
    EXPECT_EQ(KivoTheme::themeMode(), KivoTheme::ThemeMode::Light);
    runTask(KivoTheme::saveThemeMode(KivoTheme::ThemeMode::System));
    // System is kept as the absence of the key, since a boolean has room for two modes only.
    EXPECT_FALSE(PreferencesStore::instance().containsKey(QStringLiteral("__theme_mode__")));
    EXPECT_EQ(KivoTheme::themeMode(), KivoTheme::ThemeMode::System);
}

TEST(KivoThemePalette, StylesTakeTheirColourFromThePalette) {
    KivoTheme theme(nullptr);
    theme.setMode(KivoTheme::ThemeMode::Dark);
    EXPECT_EQ(theme.primaryText().rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(theme.bodyMedium().color.rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(theme.bodyMedium().font.pixelSize(), 14);
    EXPECT_EQ(theme.bodyMedium().font.weight(), QFont::Normal);
    EXPECT_EQ(theme.labelSmall().color.rgba(), 0xFFE0E0E0u);
    EXPECT_EQ(theme.primary700().rgba(), 0xFFF9FFFFu);

    theme.setMode(KivoTheme::ThemeMode::Light);
    EXPECT_EQ(theme.primaryText().rgba(), 0xFF1F1F1Fu);
    // Colours are written as alpha, red, green, blue. This is the primary text colour with alpha
    // 0x99, which is 153 of 255, or 60 percent.
    EXPECT_EQ(theme.secondaryText().rgba(), 0x991F1F1Fu);
    EXPECT_EQ(theme.transparentPrimaryBackground().rgba(), 0xA5FAFAFAu);
    EXPECT_EQ(theme.displayMedium().font.weight(), QFont::DemiBold);
    EXPECT_EQ(theme.displayMedium().font.family(), QStringLiteral("Inter"));
    EXPECT_EQ(theme.titleMedium().font.pixelSize(), 18);
}

TEST(TextStyleHelper, OverrideWithAndWithoutFont) {
    const KivoTextStyle base = ThemeTypography(ThemePalette::light()).labelMedium();
    EXPECT_EQ(TextStyleHelper::override(base, TextStyleOverride{}), base);

    // Size 30, weight 700 and red are set to differ from the base, so the checks below would
    // notice if they leaked through. Only family, letter spacing and line height are taken from
    // this style.
    KivoTextStyle font{KivoTextStyle::interFont(30, 700), Qt::red, 1.8};
    font.font.setFamily(QStringLiteral("Noto Sans"));
    font.font.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    TextStyleOverride withFontOnly;
    withFontOnly.font = font;
    const KivoTextStyle withFont = TextStyleHelper::override(base, withFontOnly);
    EXPECT_EQ(withFont.font.family(), QStringLiteral("Noto Sans"));
    EXPECT_EQ(withFont.color, base.color);
    EXPECT_EQ(withFont.font.pixelSize(), 14);
    EXPECT_EQ(withFont.font.weight(), base.font.weight());
    EXPECT_EQ(withFont.font.letterSpacing(), 2) << "letter spacing comes from font, not from base";
    EXPECT_EQ(withFont.lineHeight, 1.8);

    TextStyleOverride weightAndSpacing = withFontOnly;
    weightAndSpacing.fontWeight = 600;
    // Zero is a value in its own right and not a sign for unset: it must win over the spacing of 2
    // in the font.
    weightAndSpacing.letterSpacing = 0;
    const KivoTextStyle zeroSpacing = TextStyleHelper::override(base, weightAndSpacing);
    EXPECT_EQ(zeroSpacing.font.letterSpacing(), 0);
    EXPECT_EQ(zeroSpacing.font.weight(), QFont::DemiBold);
    EXPECT_EQ(base.font.weight(), QFont::Normal) << "the base style is unchanged";
}
