#include "services/csv_transfer/csv_import_cells.h"

#include <QDateTime>
#include <cmath>

std::optional<QDate> parseDate(const QString& cell) {
    const QString text = cell.trimmed();
    if (text.isEmpty()) return std::nullopt;
    for (const char* pattern : {"dd/MM/yyyy", "dd-MM-yyyy", "yyyy-MM-dd", "yyyy/MM/dd"}) {
        const QDate date = QDate::fromString(text, QString::fromLatin1(pattern));
        if (date.isValid()) return date;
    }
    // The day as written: a zone offset does not move it to another day.
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (moment.isValid()) return moment.date();
    return std::nullopt;
}

QString normalizeAmount(const QString& cell) {
    QString s;
    for (QChar c : cell.trimmed())
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'.' || c == u'-') s += c;
    if (s.isEmpty()) return QStringLiteral("0");
    const qsizetype lastComma = s.lastIndexOf(u',');
    const qsizetype lastDot = s.lastIndexOf(u'.');
    if (lastComma >= 0 && lastDot >= 0) {
        // "1,234.56" ends in a dot group, so its commas go and 1234.56 remains.
        if (lastComma < lastDot) {
            s.remove(u',');
        } else {
            // The dots go first: "1.234,56" becomes "1234,56" and then "1234.56".
            s.remove(u'.');
            s.replace(u',', u'.');
        }
    } else if (lastComma >= 0) {
        const QStringList parts = s.split(u',');
        // "12,5" reads as 12.5, while "1,234" and "1,234,567" lose their commas.
        if (parts.size() == 2 && parts[1].size() <= 2)
            s.replace(u',', u'.');
        else
            s.remove(u',');
    }
    if (s.startsWith(u'-')) s.remove(0, 1);
    return s;
}

std::optional<double> importedAmount(const QString& cell) {
    bool hasDigit = false;
    // Tested on the raw cell, because normalizeAmount turns empty text into "0", which would pass
    // as a real amount.
    for (QChar c : cell) hasDigit = hasDigit || (c >= u'0' && c <= u'9');
    if (!hasDigit) return std::nullopt;
    bool ok = false;
    const double amount = normalizeAmount(cell).toDouble(&ok);
    if (!ok) return std::nullopt;
    return std::abs(amount);
}
