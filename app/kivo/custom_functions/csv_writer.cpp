#include "kivo/custom_functions/csv_writer.h"

namespace {

bool needsQuotes(QStringView cell) {
    for (QChar c : cell)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') return true;
    return false;
}

// The cell, quoted when it must be; `apostrophe` puts the formula guard in front, inside
// the quotes (it never needs quotes itself).
void appendCell(QString& out, QStringView cell, bool apostrophe = false) {
    const bool quoted = needsQuotes(cell);
    if (quoted) out += u'"';
    if (apostrophe) out += u'\'';
    if (!quoted) {
        out += cell;
        return;
    }
    // Runs between double quotes go in whole; each quote is doubled.
    for (qsizetype quote = cell.indexOf(u'"'); quote >= 0; quote = cell.indexOf(u'"')) {
        out += cell.first(quote + 1);
        out += u'"';
        cell = cell.sliced(quote + 1);
    }
    out += cell;
    out += u'"';
}

// The apostrophes a guarded text starts with, or -1 when no formula character follows them.
qsizetype leadingApostrophesBeforeFormula(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'') ++i;
    if (i == text.size()) return -1;
    const QChar c = text[i];
    return (c == u'=' || c == u'+' || c == u'-' || c == u'@') ? i : -1;
}

}  // namespace

QByteArray writeCsv(const QList<QStringList>& rows) {
    CsvTextWriter writer;
    for (const QStringList& row : rows) {
        for (const QString& cell : row) writer.cell(cell);
        writer.endRow();
    }
    return writer.bytes();
}

// The byte order mark is the text's first character, so the one UTF-8 conversion at the
// end writes it too.
CsvTextWriter::CsvTextWriter(qsizetype expectedChars) {
    text_.reserve(expectedChars + 1);
    text_ += QChar(0xFEFF);
}

void CsvTextWriter::cell(QStringView cell) { put(cell, false); }

void CsvTextWriter::guardedCell(QStringView text) { put(text, leadingApostrophesBeforeFormula(text) >= 0); }

void CsvTextWriter::put(QStringView cell, bool apostrophe) {
    if (rowStarted_) text_ += u',';
    rowStarted_ = true;
    appendCell(text_, cell, apostrophe);
}

void CsvTextWriter::endRow() {
    text_ += QStringLiteral("\r\n");
    rowStarted_ = false;
    endsWithSeparator_ = true;
}

QByteArray CsvTextWriter::bytes() const {
    // Rows are separated, not ended: the last row's break goes.
    QStringView text(text_);
    if (endsWithSeparator_ && !rowStarted_) text.chop(2);
    return text.toUtf8();
}

QString withFormulaGuard(const QString& text) {
    return leadingApostrophesBeforeFormula(text) >= 0 ? u'\'' + text : text;
}

QString withoutFormulaGuard(const QString& cell) {
    return leadingApostrophesBeforeFormula(cell) > 0 ? cell.mid(1) : cell;
}
