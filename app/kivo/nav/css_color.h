#pragma once

#include <QColor>
#include <QString>
#include <optional>

// Reads a CSS colour text: hex with 3, 4, 6 or 8 digits (alpha last), rgb(), rgba(),
// hsl(), hsla() or a colour keyword. Out-of-range channels are clamped as CSS does.
std::optional<QColor> parseCssColor(const QString& text);

// "#" and the red, green and blue pairs in lower-case hex, then the alpha pair unless
// it is "ff"; one digit per channel when every pair repeats one digit ("#f00").
QString cssHexText(const QColor& color);
