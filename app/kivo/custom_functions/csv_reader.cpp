/*
 * Turns CSV bytes into rows of cells. csvText leaves LF as the line end, which csvDelimiter needs
 * to find the first line and readCsv to split rows. The chosen delimiter is passed to readCsv,
 * which reads the text once, character by character.
 */
#include "kivo/custom_functions/csv_reader.h"

QString csvText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    text.remove(QChar(0xFEFF));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text.trimmed();
}

QChar csvDelimiter(QStringView text) {
    const qsizetype end = text.indexOf(u'\n');
    const QStringView firstLine = end < 0 ? text : text.first(end);
    // Presence decides, not frequency, and quotes are not considered: "a;b;c,d" gives a comma.
    if (firstLine.contains(u',')) return u',';
    if (firstLine.contains(u';')) return u';';
    if (firstLine.contains(u'\t')) return u'\t';
    return u',';
}

QList<QStringList> readCsv(QStringView text, QChar delimiter) {
    QList<QStringList> rows;
    if (text.isEmpty()) return rows;
    QStringList row;
    QString cell;
    bool quoted = false;     // inside a quoted part of the cell
    bool cellStart = true;   // nothing of the cell read yet
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != u'"') {
                cell += c;
            } else if (i + 1 < n && text[i + 1] == u'"') {
                cell += u'"';
                // Skips the second quote of the pair, which would otherwise close the cell.
                ++i;
            } else {
                // cellStart stays false, so text after the closing quote joins the cell: "ab"c
                // reads as abc.
                quoted = false;
            }
            continue;
        }
        if (c == u'"' && cellStart) {
            quoted = true;
            cellStart = false;
        } else if (c == delimiter) {
            row << cell;
            cell.clear();
            cellStart = true;
        } else if (c == u'\n') {
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            cellStart = true;
        } else {
            cell += c;
            cellStart = false;
        }
    }
    // The last row has no LF to end it. A text that does end in LF gets a further row of one empty
    // cell here, which csvText's trimming prevents.
    row << cell;
    rows << row;
    return rows;
}
