#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

// The rows of a history list, in their order, each with "dayHeading": the day's date
// (in the pattern, in the language) on the first row of every calendar day, empty on
// the others and on rows without a date. The savings, challenge and debt detail pages
// list their records so (DayHeadedRow.qml draws one); the challenge's headings leave
// out the weekday.
QVariantList withDayHeadings(QVariantList rows, const QList<QDateTime>& dates, const QString& languageCode,
                             const QString& pattern = QStringLiteral("yMMMEd"));
