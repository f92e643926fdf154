#pragma once

#include <QString>
#include <QtGlobal>

// A coordinate in degrees.
struct LatLng {
    double latitude = 0;
    double longitude = 0;

    // "52.52,13.0": each number in its shortest round-trip form, always with a fraction.
    QString serialize() const;
    // "LatLng(lat: 52.52, lng: 13.0)"
    QString toString() const;

    friend bool operator==(const LatLng&, const LatLng&) = default;
};

size_t qHash(const LatLng& coordinate, size_t seed = 0) noexcept;
