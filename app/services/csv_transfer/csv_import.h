#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/schema/structs/transaction_data_struct.h"

// Result codes of a CSV import, as the app state's importStatus holds them.
namespace CsvImportStatus {
inline const QString success = QStringLiteral("IMPORT_SUCCESS");
inline const QString categoryNotFound = QStringLiteral("CATEGORY_NOT_FOUND");
inline const QString rowLimitExceeded = QStringLiteral("ROW_LIMIT_EXCEEDED");
inline const QString emptyFile = QStringLiteral("EMPTY_FILE");
inline const QString importError = QStringLiteral("IMPORT_ERROR");
}  // namespace CsvImportStatus

// What one read of a CSV file gave. For EMPTY_FILE and IMPORT_ERROR only the status
// means anything (the list is empty).
struct CsvImport {
    static constexpr int kRowLimit = 1000;

    QString status;
    QList<TransactionDataStruct> transactions;  // the rows taken, in file order
    QString missingCategories;                   // unmatched titles as written, first seen first, ", "
    int skippedRows = 0;                         // rows read but not taken (blank rows are not counted)

    // Reads the file against the wallet's categories and subcategories (oldest first):
    // columns by header name (item, amount, "date (dd/mm/yyyy)" and category_title
    // required), categories by title without regard to case (category_type chooses among
    // equal titles, else the oldest), subcategories by title across the wallet. Only the
    // first 1000 data rows are read. Creates nothing and never throws.
    static CsvImport read(const QByteArray& bytes, const QList<CategoryDataStruct>& categories,
                          const QList<SubcategoryDataStruct>& subcategories);
};

// Reads the file as CsvImport::read does and writes its outcome to the app state's
// importStatus, importMissingCategories and importSkippedRows in one notified update
// (only importStatus for EMPTY_FILE and IMPORT_ERROR); returns the rows taken.
QList<TransactionDataStruct> importCSV(const QByteArray& bytes, const QList<CategoryDataStruct>& categories,
                                       const QList<SubcategoryDataStruct>& subcategories);
