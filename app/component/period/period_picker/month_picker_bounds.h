#pragma once

#include <QDate>

// The months the month picker offers, as whole calendar months: January 2024 to
// December of the later of 2027 and two years after this year. Being months, not
// instants, they read the same in every time zone.
struct MonthPickerBounds {
    QDate first;  // the 1st of the first month
    QDate last;   // the 1st of the last month

    static MonthPickerBounds around(QDate today);
    // Whether the date's month lies between the bounds' months, both included; the day
    // does not count.
    bool allows(QDate month) const;
};
