/*
 * Holds the colour values of the light and dark palettes and hands out one shared instance of
 * each. The constructors fill the ThemePalette base by position alone, so the values must stay in
 * the order in which the fields are declared; a field added in the middle needs its value at the
 * same place in both lists.
 */
#include "kivo/theme/theme_palette.h"

#include "kivo/theme/theme_modes.h"

namespace {

// Values read as 0xAARRGGBB, and fromRgba() keeps the alpha byte: 0x991F1F1F has alpha 153 of 255,
// which is 60% opaque.
QColor argb(quint32 value) { return QColor::fromRgba(value); }

}  // namespace

LightModeTheme::LightModeTheme()
    : ThemePalette{
        argb(0xFF15C5CE), argb(0xFF386783), argb(0xFFE0E3E7), argb(0xFF1F1F1F), argb(0x991F1F1F),
        argb(0xFFFAFAFA), argb(0xFFFFFFFF), argb(0xFFEEB460), argb(0xCCFFFFFF), argb(0xFF249689),
        argb(0xFFF9CF58), argb(0xFFFF5963), argb(0xFFFFFFFF), argb(0xFF00ABB6), argb(0xFF47CFD6),
        argb(0xFFB0EBEC), argb(0xFFDFF7F7), argb(0xFFEEFCFC), argb(0xFFF9FFFF), argb(0xFFEDEDED),
        argb(0xFFFFB8BB), argb(0xFFFFA500), argb(0xA5FAFAFA), argb(0xFFF5F5F5), argb(0xFFC0C0C0),
        argb(0xFFCD7F32),
      } {}

DarkModeTheme::DarkModeTheme()
    : ThemePalette{
        argb(0xFF15AAB2), argb(0xFF39D2C0), argb(0xFF373D43), argb(0xFFFFFFFF), argb(0xFFE0E0E0),
        argb(0xFF1D2428), argb(0xFF14181B), argb(0xFFEEB460), argb(0xB2262D34), argb(0xFF249689),
        argb(0xFFF9CF58), argb(0xFFFF5963), argb(0xFFFFFFFF), argb(0xFFF9FFFF), argb(0xFFEEFCFC),
        argb(0xFF57ABAE), argb(0xFF14494C), argb(0xFF113639), argb(0xFF112225), argb(0xFF313131),
        argb(0xFF440407), argb(0xFFFFA500), argb(0xCC1D2428), argb(0xFF333333), argb(0xFFC0C0C0),
        argb(0xFFCD7F32),
      } {}

// Built on the first call and kept until the program exits, so callers may hold on to the
// reference.
const ThemePalette& ThemePalette::light() {
    static const LightModeTheme palette;
    return palette;
}

const ThemePalette& ThemePalette::dark() {
    static const DarkModeTheme palette;
    return palette;
}
