#pragma once

#include "kivo/theme/theme_palette.h"

// The two concrete palettes; ThemePalette::light() and dark() hand out one of each.
struct LightModeTheme final : ThemePalette {
    LightModeTheme();
};
struct DarkModeTheme final : ThemePalette {
    DarkModeTheme();
};
