#pragma once

#include <QDate>
#include <QString>

// The labels of the pickers' navigation rows and cells, in the app's language.
QString pickerMonthYearLabel(QDate month);  // "March 2025"
QString pickerYearLabel(int year);          // "2025"
QString pickerMonthLabel(QDate month);      // "Mar"
