#pragma once

#include <QString>
#include <optional>

// The amount check of the budget forms: none when the text reads as an amount above 0
// (grouping commas and a minus sign are dropped first), else the message to show.
std::optional<QString> budgetAmountError(const std::optional<QString>& text);
