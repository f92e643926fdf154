/*
 * Times both directions of CSV transfer: reading one generated file of a thousand rows, and
 * writing ten thousand rows as text. Each benchmark builds its input before its timing loop, so
 * the loop holds the importCSV or supabaseToCSV call alone. The two exports draw on the same row
 * generator and differ in what an InputViewRow is made from, a JSON object or an entry of
 * TypedRows.
 */
#include <QJsonObject>
#include <benchmark/benchmark.h>

#include "services/csv_transfer/csv_export.h"
#include "services/csv_transfer/csv_import.h"

// The import reads at most a thousand rows against a wallet's categories; the export
// writes a wallet's whole history.

static void BM_ImportCsvThousandRowsTwoHundredCategories(benchmark::State& state) {
    QList<CategoryDataStruct> categories;
    QList<SubcategoryDataStruct> subcategories;
    for (int i = 0; i < 200; ++i) {
        CategoryDataStruct c;
        c.id = i + 1;
        c.title = QStringLiteral("Category %1").arg(i);
        // Odd indexes are income and even ones expense, so each type gets a hundred categories.
        c.type = i % 2 ? QStringLiteral("Income") : QStringLiteral("Expense");
        categories << c;
        SubcategoryDataStruct s;
        s.id = i + 1000;
        s.title = QStringLiteral("Sub %1").arg(i);
        subcategories << s;
    }
    QString text = QStringLiteral("item,amount,date (dd/mm/yyyy),category_title,category_type,subcategory_title,note\r\n");
    // The item and the amount hold commas and so are quoted. Row 30 reads "Coffee, 30", "€
    // 1.030,50", 03/03/2024, category 30: the padding keeps three digits after the point, and i %
    // 28 + 1 keeps the day within 01 to 28. Titles and types are in lower case here but
    // capitalised in the lists.
    for (int i = 0; i < 1000; ++i)
        text += QStringLiteral("\"Coffee, %1\",\"€ 1.%2,50\",%3/03/2024,category %4,expense,Sub %4,note %1\r\n")
                    .arg(i)
                    .arg(i % 1000, 3, 10, QLatin1Char('0'))
                    .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                    .arg(i % 200);
    // The three bytes are the UTF-8 byte order mark, so the importer is given a file that opens
    // with one.
    const QByteArray bytes = "\xEF\xBB\xBF" + text.toUtf8();
    for (auto _ : state) benchmark::DoNotOptimize(importCSV(bytes, categories, subcategories));
}
BENCHMARK(BM_ImportCsvThousandRowsTwoHundredCategories)->Unit(benchmark::kMillisecond);

// Ten thousand rows of one wallet, as the backend sends them.
static QList<QJsonObject> tenThousandViewRows() {
    QList<QJsonObject> rows;
    for (int i = 0; i < 10000; ++i) {
        QJsonObject data;
        data.insert("item", QStringLiteral("Lunch, %1").arg(i));
        data.insert("amount", -12.5 - i);
        data.insert("date", QStringLiteral("2024-03-%1T12:00:00").arg(i % 28 + 1, 2, 10, QLatin1Char('0')));
        data.insert("type", "Expense");
        data.insert("category_title", "Food");
        data.insert("category_type", "Expense");
        data.insert("subcategory_title", "Lunch");
        // Every tenth note holds quotation marks and every item a comma, characters that CSV can
        // carry only in a quoted field.
        data.insert("note", i % 10 ? QString() : QStringLiteral("said \"hi\""));
        data.insert("user_name", "Ana");
        rows << data;
    }
    return rows;
}

static void BM_ExportCsvTenThousandRows(benchmark::State& state) {
    QList<InputViewRow> rows;
    for (const QJsonObject& data : tenThousandViewRows()) rows << InputViewRow(data);
    for (auto _ : state) benchmark::DoNotOptimize(supabaseToCSV(rows));
}
BENCHMARK(BM_ExportCsvTenThousandRows)->Unit(benchmark::kMillisecond);

// The same rows read from the local database (typed values).
static void BM_ExportCsvTenThousandLocalRows(benchmark::State& state) {
    const TypedRows typed = TypedRows::fromJson(tenThousandViewRows());
    QList<InputViewRow> rows;
    for (qsizetype i = 0; i < typed.size(); ++i) rows << InputViewRow(typed.at(i));
    for (auto _ : state) benchmark::DoNotOptimize(supabaseToCSV(rows));
}
BENCHMARK(BM_ExportCsvTenThousandLocalRows)->Unit(benchmark::kMillisecond);

#include "core_application_main.h"
