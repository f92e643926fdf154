#pragma once

#include <QString>

// A day's net amount as the short signed text under a calendar cell's number: "+13",
// "-0", "+1,000", "+1.2K", "+2.5M". The thresholds are compared before rounding, so
// 999,950 reads "+1000.0K"; an exact tie rounds away from zero (12.5 gives "+13").
QString numberAbbreviationCalendar(double amount);
