/*
 * Formats picker dates through one helper that reads the app's language on each call, so a label
 * built after a language change uses the new one.
 */
#include "component/period/period_picker/picker_labels.h"

#include "kivo/custom_functions/date_time_format.h"
#include "kivo/custom_functions/local_day_start.h"
#include "kivo/internationalization/localizations_scope.h"

namespace {

QString formatted(const char* pattern, QDate date) {
    return dateTimeFormat(QString::fromLatin1(pattern), localDayStart(date), LocalizationsScope::instance().languageCode());
}

}  // namespace

QString pickerMonthYearLabel(QDate month) { return formatted("yMMMM", month); }
// 1 January merely completes the date, as the pattern prints the year alone.
QString pickerYearLabel(int year) { return formatted("y", QDate(year, 1, 1)); }
QString pickerMonthLabel(QDate month) { return formatted("MMM", month); }
