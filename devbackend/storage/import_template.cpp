/*
 * Gives the bytes of one fixed CSV for one exact, case-sensitive bucket and path, and none
 * otherwise.
 */
#include "storage/import_template.h"

std::optional<QByteArray> importTemplate(const QString& bucket, const QString& path) {
    if (bucket != QLatin1String("import-csv") || path != QLatin1String("Import CSV Template - 260128.csv"))
        return std::nullopt;
    // Opens with a UTF-8 byte order mark; the field holding a comma is quoted.
    return QByteArrayLiteral(
        "\xEF\xBB\xBFitem,amount,date (dd/mm/yyyy),category_title,category_type,subcategory_title,note,image_url\r\n"
        "Coffee,4.50,05/03/2024,Food,Expense,,Morning,\r\n"
        "Monthly salary,2500,01/03/2024,Salary,Income,,,\r\n"
        "\"Taxi, airport\",18.20,06/03/2024,Transport,Expense,,,");
}
