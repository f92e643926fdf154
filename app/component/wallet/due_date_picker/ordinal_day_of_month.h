#pragma once

#include <QString>

// A day of the month in digits with its English suffix, in every language: 1st, 2nd,
// 3rd, 4th, 11th, 12th, 13th, 21st, ...
QString ordinalDayOfMonth(int day);
