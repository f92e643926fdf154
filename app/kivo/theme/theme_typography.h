/*
 * Turns a palette and a list of font families into the app's named text styles. Each accessor
 * passes a size, a weight and either the primary or the secondary text colour to style(), which
 * adds the stored families and builds the value. Nothing is cached, so a caller gets its own copy
 * and may change it.
 */
#pragma once

#include <QStringList>

#include "kivo/theme/kivo_text_style.h"
#include "kivo/theme/theme_palette.h"

// The fifteen named text styles over one palette, all in the typefaces of the app's
// font choice (script_fonts.h). Styles are built on each read: they are small values
// and the palette decides their colours.
class ThemeTypography {
public:
    // Only a reference to the palette is kept, so the palette must outlive this object.
    // ThemePalette::light() and dark() do; a temporary palette would not.
    explicit ThemeTypography(const ThemePalette& palette, QStringList families = {QStringLiteral("Inter")})
        : palette_(palette), families_(std::move(families)) {}

    KivoTextStyle displayLarge() const { return style(64, 400, palette_.primaryText); }
    KivoTextStyle displayMedium() const { return style(44, 600, palette_.primaryText); }
    KivoTextStyle displaySmall() const { return style(36, 600, palette_.primaryText); }
    KivoTextStyle headlineLarge() const { return style(32, 600, palette_.primaryText); }
    KivoTextStyle headlineMedium() const { return style(24, 400, palette_.primaryText); }
    KivoTextStyle headlineSmall() const { return style(24, 500, palette_.primaryText); }
    KivoTextStyle titleLarge() const { return style(22, 500, palette_.primaryText); }
    KivoTextStyle titleMedium() const { return style(18, 500, palette_.primaryText); }
    KivoTextStyle titleSmall() const { return style(16, 400, palette_.primaryText); }
    // The label styles are the ones in secondaryText. This one has the size and weight of
    // titleSmall, so the colour alone tells the two apart.
    KivoTextStyle labelLarge() const { return style(16, 400, palette_.secondaryText); }
    KivoTextStyle labelMedium() const { return style(14, 400, palette_.secondaryText); }
    KivoTextStyle labelSmall() const { return style(12, 400, palette_.secondaryText); }
    KivoTextStyle bodyLarge() const { return style(16, 500, palette_.primaryText); }
    KivoTextStyle bodyMedium() const { return style(14, 400, palette_.primaryText); }
    KivoTextStyle bodySmall() const { return style(12, 400, palette_.primaryText); }

private:
    KivoTextStyle style(int size, int weight, const QColor& color) const {
        return KivoTextStyle{KivoTextStyle::fontIn(families_, size, weight), color, 0};
    }
    // Being a reference, it cannot be pointed at another palette later: a change between light and
    // dark needs a new ThemeTypography.
    const ThemePalette& palette_;
    QStringList families_;
};
