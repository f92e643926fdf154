#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

// Writes a table as a CSV file: the UTF-8 byte order mark, "," between cells, CR LF
// between rows and no line break after the last. A cell is quoted only when it holds a
// comma, a double quote, a CR or an LF; inside quotes every double quote is doubled.
QByteArray writeCsv(const QList<QStringList>& rows);

// A text cell as a spreadsheet may not take it for a formula: text starting with "=",
// "+", "-" or "@" (after any apostrophes) gets one more leading apostrophe, which
// `withoutFormulaGuard` takes off again, so every text reads back as written.
QString withFormulaGuard(const QString& text);
QString withoutFormulaGuard(const QString& cell);
