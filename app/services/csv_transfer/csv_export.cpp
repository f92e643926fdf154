#include "services/csv_transfer/csv_export.h"

#include "kivo/custom_functions/csv_writer.h"
#include "kivo/custom_functions/number_text.h"

namespace {

QString text(const std::optional<QString>& value) { return withFormulaGuard(value.value_or(QString())); }

QString dayText(const std::optional<QDateTime>& date) {
    if (!date || !date->isValid()) return {};
    const QDate day = date->toLocalTime().date();
    return QStringLiteral("%1/%2/%3")
        .arg(day.day(), 2, 10, QLatin1Char('0'))
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.year());
}

QString recordType(const InputViewRow& row) {
    const QString categoryType = row.categoryType().value_or(QString());
    if (!categoryType.isEmpty()) return categoryType;
    const QString type = row.type().value_or(QString());
    return type.isEmpty() ? QStringLiteral("Other") : type;
}

}  // namespace

std::optional<QByteArray> supabaseToCSV(const QList<InputViewRow>& rows) {
    if (rows.isEmpty()) return std::nullopt;
    QList<QStringList> table;
    table.reserve(rows.size() + 1);
    table << QStringList{QStringLiteral("item"),           QStringLiteral("amount"),
                         QStringLiteral("date (dd/mm/yyyy)"), QStringLiteral("record_type"),
                         QStringLiteral("category_title"), QStringLiteral("category_type"),
                         QStringLiteral("subcategory_title"), QStringLiteral("note"),
                         QStringLiteral("image_url"),      QStringLiteral("user_name")};
    for (const InputViewRow& row : rows) {
        const std::optional<double> amount = row.amount();
        table << QStringList{text(row.item()),
                             amount ? shortestNumberText(*amount) : QStringLiteral("0"),
                             dayText(row.date()),
                             withFormulaGuard(recordType(row)),
                             text(row.categoryTitle()),
                             text(row.categoryType()),
                             text(row.subcategoryTitle()),
                             text(row.note()),
                             text(row.imageUrl()),
                             text(row.userName())};
    }
    return writeCsv(table);
}

QString csvExportFileName(const QDateTime& localTime) {
    return QStringLiteral("dovra_") + localTime.toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss.zzz")) +
           QStringLiteral(".csv");
}
