/*
 * Builds a localization object for the language code passed in and hands it to CsvTransferStrings,
 * so each text follows the argument instead of the app's current language.
 */
#include "component/export/csv_transfer_texts.h"

#include "l10n/csv_transfer_strings.h"

namespace {
FFLocalizations in(const QString& languageCode) { return FFLocalizations(FFLocalizations::createLocale(languageCode)); }
}  // namespace

QString CsvTransferTexts::exportSubtitle(const QString& code) const { return CsvTransferStrings::exportSubtitle(in(code)); }
QString CsvTransferTexts::walletToExport(const QString& code) const { return CsvTransferStrings::walletToExport(in(code)); }
QString CsvTransferTexts::period(const QString& code) const { return CsvTransferStrings::period(in(code)); }
