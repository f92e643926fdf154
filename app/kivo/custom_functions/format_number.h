#pragma once

#include <QString>
#include <optional>

enum class FormatType { decimal, percent, scientific, compact, compactLong, custom };

// Which locale's decimal pattern the decimal kind uses.
enum class DecimalType { automatic, enUsPattern, esPaPattern };

// A number in one of the number formatter's kinds. The default locale is "en_US"
// (the app never changes it); custom uses the pattern `format` in `locale` (empty
// means the default). Halves round away from zero. An absent value gives the empty
// text; a pattern that yields nothing gives the value's plain text.
QString formatNumber(std::optional<double> value, FormatType formatType,
                     DecimalType decimalType = DecimalType::automatic, const QString& format = {},
                     const QString& locale = {});
