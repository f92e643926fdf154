#pragma once

#include <QString>
#include <QStringList>

// The app's one choice of typeface, by the script of the language in use. Inter has
// Latin only: a language written in another script puts that script's Noto face
// first, so its text is shaped by a font that knows the script and its lines take
// that font's height (Inter, behind it, still draws the Latin letters the face
// lacks). Every text style and the application font come from here.
QStringList fontFamiliesFor(const QString& languageCode);
