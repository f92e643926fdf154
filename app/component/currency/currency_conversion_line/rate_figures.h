#pragma once

#include <QString>

// Fixed-pattern figures of the conversion line and the rate sheet: "," grouping, "."
// as the decimal point, trailing zeros dropped, halves rounded away from zero.
// "#,##0.####": 162.3456789 -> "162.3457".
QString formatRateFigure(double value);
// "#,##0.##": 1234.5 -> "1,234.5".
QString formatAmountFigure(double value);
