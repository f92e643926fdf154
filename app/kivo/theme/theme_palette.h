#pragma once

#include <QColor>

// One palette of the app's named colours. The light and dark palettes are constants;
// pages read colours by name and never pick between light and dark themselves.
struct ThemePalette {
    QColor primary;
    QColor secondary;
    QColor alternate;
    QColor primaryText;
    QColor secondaryText;
    QColor primaryBackground;
    QColor secondaryBackground;
    QColor accent3;
    QColor accent4;
    QColor success;
    QColor warning;
    QColor error;
    QColor info;
    QColor primary700;
    QColor primary500;
    QColor primary300;
    QColor primary200;
    QColor primary100;
    QColor primary50;
    QColor lightGrey;
    QColor error300;
    QColor gold;
    QColor transparentPrimaryBackground;
    QColor inputField;
    QColor silver;
    QColor bronze;

    static const ThemePalette& light();
    static const ThemePalette& dark();
    static const ThemePalette& of(bool dark) { return dark ? ThemePalette::dark() : light(); }
};
