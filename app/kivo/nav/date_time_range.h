#pragma once

#include <QDateTime>

// A span between two instants, as the period pickers hand it on.
struct DateTimeRange {
    QDateTime start;
    QDateTime end;

    friend bool operator==(const DateTimeRange&, const DateTimeRange&) = default;
};
