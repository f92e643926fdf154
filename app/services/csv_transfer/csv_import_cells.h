#pragma once

#include <QDate>
#include <QString>
#include <optional>

// How the CSV import reads a date cell and an amount cell.

// dd/MM/yyyy, dd-MM-yyyy, yyyy-MM-dd or yyyy/MM/dd (first that reads whole and is a real
// calendar day), else an ISO 8601 date or date-time (its written day); none otherwise.
std::optional<QDate> parseDate(const QString& cell);

// The amount cell as number text: only digits, "," "." and "-" kept ("0" when nothing is
// left); with both separators the last one is the decimal point, a lone comma with at
// most two digits after it is a decimal comma, other commas group; a leading minus goes.
QString normalizeAmount(const QString& cell);

// The amount of a cell, without sign; none when the cell has no digit or its normalised
// text is no number (the row is then skipped, not imported as 0).
std::optional<double> importedAmount(const QString& cell);
