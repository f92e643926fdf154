#pragma once

#include <QString>

// The number text the app writes wherever a number goes out as plain text (route
// parameters, bank lines for the parser, exports): the shortest digits that read back
// as the same number, ".0" on whole values (3 gives "3.0", -12.5 gives "-12.5"), and
// an exponent from 1e21 up and below 1e-6 ("1e+21", "1e-7"); "NaN", "Infinity".
QString shortestNumberText(double value);
