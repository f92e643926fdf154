#include "kivo/custom_functions/csv_writer.h"

namespace {

bool needsQuotes(const QString& cell) {
    for (QChar c : cell)
        if (c == u',' || c == u'"' || c == u'\r' || c == u'\n') return true;
    return false;
}

void appendCell(QString& out, const QString& cell) {
    if (!needsQuotes(cell)) {
        out += cell;
        return;
    }
    out += u'"';
    for (QChar c : cell) {
        if (c == u'"') out += u'"';
        out += c;
    }
    out += u'"';
}

// The apostrophes a guarded text starts with, or -1 when no formula character follows them.
qsizetype leadingApostrophesBeforeFormula(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u'\'') ++i;
    if (i == text.size()) return -1;
    const QChar c = text[i];
    return (c == u'=' || c == u'+' || c == u'-' || c == u'@') ? i : -1;
}

}  // namespace

QByteArray writeCsv(const QList<QStringList>& rows) {
    QString text;
    for (qsizetype r = 0; r < rows.size(); ++r) {
        if (r > 0) text += QStringLiteral("\r\n");
        const QStringList& row = rows[r];
        for (qsizetype c = 0; c < row.size(); ++c) {
            if (c > 0) text += u',';
            appendCell(text, row[c]);
        }
    }
    return QByteArrayLiteral("\xEF\xBB\xBF") + text.toUtf8();
}

QString withFormulaGuard(const QString& text) {
    return leadingApostrophesBeforeFormula(text) >= 0 ? u'\'' + text : text;
}

QString withoutFormulaGuard(const QString& cell) {
    return leadingApostrophesBeforeFormula(cell) > 0 ? cell.mid(1) : cell;
}
