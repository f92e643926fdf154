#pragma once

#include <QColor>
#include <QString>

#include "widget_extension/common/widget_text_colors.h"

// "-" for an amount below 0, the symbol, then the amount in en_US grouping with at most
// two decimals, trailing zeros dropped and a tie going to the even digit:
// (-1234.5, "$") is "-$1,234.5", 1234567.891 is "$1,234,567.89". Zero, negative zero and
// a value that is not a number carry no sign.
QString formatSummaryAmount(double amount, const QString& symbol);

// The colours the summary views alone use; amounts are coloured by kind, never by sign.
namespace SummaryColors {
QColor tertiaryText(WidgetAppearance a);
QColor divider(WidgetAppearance a);
QColor income(WidgetAppearance a);
QColor expense(WidgetAppearance a);
}  // namespace SummaryColors
