/*
 * Turns the bytes of a CSV file into transactions matched to the user's categories, and reports
 * how the import went. CsvImport::read splits the text, locates the columns by header name and
 * passes each row that is not blank to a RowReader, which returns a transaction or nothing and
 * collects titles it could not match. importCSV puts the outcome into the app state and hands the
 * transactions to its caller; it does not store them itself.
 */
#include "services/csv_transfer/csv_import.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <exception>

#include "app_state.h"
#include "kivo/custom_functions/csv_reader.h"
#include "kivo/custom_functions/csv_writer.h"
#include "services/csv_transfer/csv_import_cells.h"

namespace {

// One data row padded to the header's length; a cell past the row's end reads empty.
struct CsvRow {
    // A reference, not a copy: the parsed rows must outlive this view.
    const QStringList& cells;
    // The cell as written, with the export's formula guard taken off.
    QString raw(qsizetype index) const {
        // An index of -1, which stands for an optional column the header lacks, reads as empty
        // just like a cell past the row's end.
        return index >= 0 && index < cells.size() ? withoutFormulaGuard(cells[index]) : QString();
    }
    QString trimmed(qsizetype index) const { return raw(index).trimmed(); }
    // The trimmed cell, none when it is missing or empty.
    std::optional<QString> _nullable(qsizetype index) const {
        const QString text = trimmed(index);
        if (text.isEmpty()) return std::nullopt;
        return text;
    }
    bool blank() const {
        for (const QString& cell : cells)
            if (!cell.trimmed().isEmpty()) return false;
        return true;
    }
};

struct Columns {
    qsizetype item, amount, date, categoryTitle, categoryType, subcategoryTitle, note, imageUrl;

    // Finds columns by name, so their order is free and extra ones are ignored; " Amount " matches
    // amount. If a name occurs twice, the first column is used. Item, amount, date and category
    // title are required, while the other four may stay at -1.
    static std::optional<Columns> find(const QStringList& headerRow) {
        QStringList header;
        header.reserve(headerRow.size());
        for (const QString& cell : headerRow) header << cell.trimmed().toLower();
        auto idx = [&header](const char* name) { return header.indexOf(QString::fromLatin1(name).toLower()); };
        Columns c{idx("item"),          idx("amount"),           idx("date (dd/mm/yyyy)"), idx("category_title"),
                  idx("category_type"), idx("subcategory_title"), idx("note"),              idx("image_url")};
        if (c.item < 0 || c.amount < 0 || c.date < 0 || c.categoryTitle < 0) return std::nullopt;
        return c;
    }
};

// Both sides of a title match use this form, so " Food" in one place and "food" in the other meet.
QString titleKey(const QString& title) { return title.trimmed().toLower(); }

class RowReader {
public:
    RowReader(const QList<CategoryDataStruct>& categories, const QList<SubcategoryDataStruct>& subcategories) {
        // Several categories may share a title, for instance one per type, so all are kept in
        // their given order for read() to choose from.
        for (const CategoryDataStruct& category : categories) categoriesByTitle_[titleKey(category.title())] << category;
        for (const SubcategoryDataStruct& subcategory : subcategories)
            subcategoriesByTitle_.insert(titleKey(subcategory.title()), subcategory);
    }

    // The row's transaction, or none when it is not taken (an unmatched title is noted).
    std::optional<TransactionDataStruct> read(const CsvRow& row, const Columns& columns) {
        const QString title = row.trimmed(columns.categoryTitle);
        const auto sameTitle = categoriesByTitle_.constFind(title.toLower());
        // The title is checked before date and amount, so an unknown category is reported even if
        // the rest of the row is unusable.
        if (title.isEmpty() || sameTitle == categoriesByTitle_.cend()) {
            // Each title is listed once however many rows use it, compared as written: "Food" and
            // "food" would be two entries. An empty title skips the row without an entry.
            if (!title.isEmpty() && !seenMissing_.contains(title)) {
                seenMissing_.insert(title);
                missing_ << title;
            }
            return std::nullopt;
        }
        const std::optional<QDate> date = parseDate(row.raw(columns.date));
        if (!date) return std::nullopt;
        const std::optional<double> amount = importedAmount(row.raw(columns.amount));
        if (!amount) return std::nullopt;

        const QString typeKey = row._nullable(columns.categoryType).value_or(QString()).toLower();
        // The first category with the title is the fallback when the type cell is empty or matches
        // none. With "Gifts" as Income and then Expense, the cell "expense" picks the second and
        // "other" the first.
        const CategoryDataStruct* category = &sameTitle->first();
        for (const CategoryDataStruct& candidate : *sameTitle) {
            if (candidate.type().toLower() == typeKey) {
                category = &candidate;
                break;
            }
        }

        TransactionDataStruct t;
        // The item keeps its surrounding spaces, unlike note and image address, which are trimmed
        // and become none when empty.
        t.item = row.raw(columns.item);
        t.amount = *amount;
        // The type comes from the chosen category, not from the row's cell, so transaction and
        // category agree even after the fallback.
        t.type = category->type();
        t.date = date->toString(QStringLiteral("yyyy-MM-dd"));
        t.categoryId = category->id();
        t.note = row._nullable(columns.note);
        t.imageUrl = row._nullable(columns.imageUrl);
        const QString subcategoryKey = row._nullable(columns.subcategoryTitle).value_or(QString()).toLower();
        const auto subcategory = subcategoriesByTitle_.constFind(subcategoryKey);
        // An unknown subcategory does not cost the row: the transaction is taken without one, and
        // the title is not reported.
        if (!subcategoryKey.isEmpty() && subcategory != subcategoriesByTitle_.cend()) {
            t.subcategoryId = subcategory->id();
            t.subcategoryTitle = subcategory->title();
        }
        return t;
    }

    const QStringList& missingTitles() const { return missing_; }

private:
    QHash<QString, QList<CategoryDataStruct>> categoriesByTitle_;
    QHash<QString, SubcategoryDataStruct> subcategoriesByTitle_;
    QStringList missing_;  // first seen first
    QSet<QString> seenMissing_;
};

}  // namespace

CsvImport CsvImport::read(const QByteArray& bytes, const QList<CategoryDataStruct>& categories,
                          const QList<SubcategoryDataStruct>& subcategories) {
    CsvImport result;
    const QString text = csvText(bytes);
    const QList<QStringList> rows = readCsv(text, csvDelimiter(text));
    // A header alone counts as an empty file.
    if (rows.size() < 2) return {CsvImportStatus::emptyFile, {}, {}, 0};
    const std::optional<Columns> columns = Columns::find(rows.first());
    if (!columns) return {CsvImportStatus::importError, {}, {}, 0};

    // Blank rows among the parsed ones count towards the limit, though they are neither imported
    // nor counted as skipped.
    const qsizetype dataRows = rows.size() - 1;
    const bool overLimit = dataRows > kRowLimit;
    RowReader reader(categories, subcategories);
    // Row 0 is the header, so data runs from 1 up to and including the limit. Rows beyond it are
    // not read and do not add to skippedRows; only the status tells of them.
    for (qsizetype r = 1; r <= std::min<qsizetype>(dataRows, kRowLimit); ++r) {
        const CsvRow row{rows[r]};
        if (row.blank()) continue;
        std::optional<TransactionDataStruct> transaction;
        try {
            transaction = reader.read(row, *columns);
        } catch (const std::exception&) {
            // An exception costs only its own row, which is then counted as skipped.
            transaction.reset();
        }
        if (transaction)
            result.transactions << *transaction;
        else
            ++result.skippedRows;
    }
    const QStringList& missing = reader.missingTitles();
    // The row limit outranks missing categories, but their titles are still filled in below.
    // Success can come with skipped rows, as when a date could not be parsed.
    result.status = overLimit          ? CsvImportStatus::rowLimitExceeded
                    : missing.isEmpty() ? CsvImportStatus::success
                                        : CsvImportStatus::categoryNotFound;
    result.missingCategories = missing.join(QStringLiteral(", "));
    return result;
}

QList<TransactionDataStruct> importCSV(const QByteArray& bytes, const QList<CategoryDataStruct>& categories,
                                       const QList<SubcategoryDataStruct>& subcategories) {
    const CsvImport result = CsvImport::read(bytes, categories, subcategories);
    // These two statuses mean that no data row was read, so there are no details to publish.
    const bool fileRead = result.status != CsvImportStatus::emptyFile && result.status != CsvImportStatus::importError;
    FFAppState& state = FFAppState::instance();
    state.update([&] {
        state.setImportStatus(result.status);
        // After an unread file only the status changes; the missing titles and skipped count in
        // the state stay as they were.
        if (fileRead) {
            state.setImportMissingCategories(result.missingCategories);
            state.setImportSkippedRows(result.skippedRows);
        }
    });
    return result.transactions;
}
