#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// Texts of the CSV export and import sheets written in code, each in the ten languages.
class CsvTransferStrings {
public:
    static QString exportSubtitle(const FFLocalizations& l = FFLocalizations::of());
    static QString walletToExport(const FFLocalizations& l = FFLocalizations::of());
    static QString period(const FFLocalizations& l = FFLocalizations::of());
    static QString exportCompleted(const FFLocalizations& l = FFLocalizations::of());
    static QString noDataTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString noDataMessage(const FFLocalizations& l = FFLocalizations::of());
    static QString saveFailedTitle(const FFLocalizations& l = FFLocalizations::of());
    static QString saveFailedMessage(const FFLocalizations& l = FFLocalizations::of());
    // The message_in and message_out columns of an imported row.
    static QString importedMessageIn(const FFLocalizations& l = FFLocalizations::of());
    static QString importedMessageOut(const FFLocalizations& l = FFLocalizations::of());
    // The import's summary; the skipped sentence follows only when rows were skipped.
    static QString importDone(int imported, int skipped, const FFLocalizations& l = FFLocalizations::of());
    // Follows the summary when writes failed: "2 could not be saved."
    static QString importNotSaved(int failed, const FFLocalizations& l = FFLocalizations::of());
};
