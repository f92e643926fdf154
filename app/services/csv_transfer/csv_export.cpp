#include "services/csv_transfer/csv_export.h"

#include <QHash>
#include <array>

#include "backend/supabase/database/row_column_reader.h"
#include "kivo/custom_functions/csv_writer.h"
#include "kivo/custom_functions/number_text.h"
#include "services/rewards/row_days.h"

namespace {

using namespace Qt::StringLiterals;

// The columns read, by place; a whole history is many rows, so each row is read once
// by position rather than looked up by name cell by cell.
enum Column { Item, Amount, Date, Type, CategoryTitle, CategoryType, SubcategoryTitle, Note, ImageUrl, UserName };

const QList<QLatin1StringView> kColumns{"item"_L1,           "amount"_L1,         "date"_L1,      "type"_L1,
                                        "category_title"_L1, "category_type"_L1,  "subcategory_title"_L1,
                                        "note"_L1,           "image_url"_L1,      "user_name"_L1};

const std::array<QString, 10> kHeader{u"item"_s,           u"amount"_s,        u"date (dd/mm/yyyy)"_s, u"record_type"_s,
                                      u"category_title"_s, u"category_type"_s, u"subcategory_title"_s, u"note"_s,
                                      u"image_url"_s,      u"user_name"_s};

// A text cell's value; empty for null (and for a value that is not text).
QStringView textOf(const SqlValue& value) {
    const QString* text = std::get_if<QString>(&value);
    return text ? QStringView(*text) : QStringView();
}

QString amountText(const SqlValue& value) {
    if (const double* real = std::get_if<double>(&value)) return shortestNumberText(*real);
    if (const qint64* whole = std::get_if<qint64>(&value)) return shortestNumberText(double(*whole));
    return u"0"_s;
}

// The dd/mm/yyyy cell of backend date texts: the local day, so a text with a zone shows
// the device's day. A wallet's rows repeat few dates, so each text is worked out once.
class DayCells {
public:
    QString operator()(const SqlValue& value) {
        const QString* text = std::get_if<QString>(&value);
        if (!text) return {};
        if (*text == lastText_) return lastCell_;
        auto known = cells_.constFind(*text);
        if (known == cells_.cend()) known = cells_.insert(*text, cellOf(value));
        lastText_ = *text;
        lastCell_ = *known;
        return lastCell_;
    }

private:
    QString cellOf(const SqlValue& value) {
        std::optional<QDate> day = RowDays::zonelessDay(value);
        if (!day) day = days_.localDay(value);
        if (!day) return QString();
        return u"%1/%2/%3"_s.arg(day->day(), 2, 10, QLatin1Char('0'))
            .arg(day->month(), 2, 10, QLatin1Char('0'))
            .arg(day->year());
    }

    RowDays days_;
    QHash<QString, QString> cells_;
    QString lastText_;
    QString lastCell_;
};

QStringView recordType(QStringView categoryType, QStringView type) {
    if (!categoryType.isEmpty()) return categoryType;
    return type.isEmpty() ? u"Other" : type;
}

}  // namespace

std::optional<QByteArray> supabaseToCSV(const QList<InputViewRow>& rows) {
    if (rows.isEmpty()) return std::nullopt;
    CsvTextWriter csv((rows.size() + 1) * 96);
    for (const QString& name : kHeader) csv.cell(name);
    csv.endRow();
    RowColumnReader columns(kColumns);
    DayCells dayCells;
    for (const InputViewRow& row : rows) {
        columns.setRow(row);
        const QStringView categoryType = textOf(columns.value(CategoryType));
        csv.guardedCell(textOf(columns.value(Item)));
        csv.cell(amountText(columns.value(Amount)));
        csv.cell(dayCells(columns.value(Date)));
        csv.guardedCell(recordType(categoryType, textOf(columns.value(Type))));
        csv.guardedCell(textOf(columns.value(CategoryTitle)));
        csv.guardedCell(categoryType);
        csv.guardedCell(textOf(columns.value(SubcategoryTitle)));
        csv.guardedCell(textOf(columns.value(Note)));
        csv.guardedCell(textOf(columns.value(ImageUrl)));
        csv.guardedCell(textOf(columns.value(UserName)));
        csv.endRow();
    }
    return csv.bytes();
}

QString csvExportFileName(const QDateTime& localTime) {
    return QStringLiteral("dovra_") + localTime.toString(QStringLiteral("yyyy-MM-dd'T'HH-mm-ss.zzz")) +
           QStringLiteral(".csv");
}
