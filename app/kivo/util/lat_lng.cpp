/*
 * Turns a coordinate into its parameter text, its display text and its hash.
 */
#include "kivo/util/lat_lng.h"

#include <QHashFunctions>

#include "kivo/nav/param_text_forms.h"

QString LatLng::serialize() const { return doubleToParamText(latitude) + u',' + doubleToParamText(longitude); }

QString LatLng::toString() const {
    return QStringLiteral("LatLng(lat: ") + doubleToParamText(latitude) + QStringLiteral(", lng: ") +
           doubleToParamText(longitude) + u')';
}

// Built from the same two fields operator== compares, so equal coordinates hash alike.
size_t qHash(const LatLng& coordinate, size_t seed) noexcept {
    return qHash(coordinate.latitude, seed) + qHash(coordinate.longitude, seed);
}
