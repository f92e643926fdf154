#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Writes a table as a CSV file: the UTF-8 byte order mark, "," between cells, CR LF
// between rows and no line break after the last. A cell is quoted only when it holds a
// comma, a double quote, a CR or an LF; inside quotes every double quote is doubled.
QByteArray writeCsv(const QList<QStringList>& rows);

// The same file written cell by cell into one text, for callers that make many rows:
// no table of rows is built first.
class CsvTextWriter {
public:
    // Room for about this many characters, so the text grows once.
    explicit CsvTextWriter(qsizetype expectedChars = 0);
    void cell(QStringView cell);
    // A text cell with the formula guard (see withFormulaGuard).
    void guardedCell(QStringView text);
    void endRow();
    // The file: the byte order mark and the UTF-8 text.
    QByteArray bytes() const;

private:
    void put(QStringView cell, bool apostrophe);

    QString text_;
    bool rowStarted_ = false;
    bool endsWithSeparator_ = false;
};

// A text cell as a spreadsheet may not take it for a formula: text starting with "=",
// "+", "-" or "@" (after any apostrophes) gets one more leading apostrophe, which
// `withoutFormulaGuard` takes off again, so every text reads back as written.
QString withFormulaGuard(const QString& text);
QString withoutFormulaGuard(const QString& cell);
