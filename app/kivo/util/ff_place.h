#pragma once

#include <QString>

#include "kivo/util/lat_lng.h"

// A place picked by the user: its coordinate and address fields.
struct FFPlace {
    LatLng latLng;
    QString name;
    QString address;
    QString city;
    QString state;
    QString country;
    QString zipCode;

    // The multi-line form for logs, one field per line.
    QString toString() const;

    friend bool operator==(const FFPlace&, const FFPlace&) = default;
};

// Places at the same coordinate share a hash, whatever their texts.
size_t qHash(const FFPlace& place, size_t seed = 0) noexcept;
