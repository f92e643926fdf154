/*
 * Gives FFPlace its log text and its hash.
 */
#include "kivo/util/ff_place.h"

QString FFPlace::toString() const {
    const QString indent(8, u' ');
    const auto line = [&indent](const char* label, const QString& value) {
        return indent + QLatin1String(label) + QStringLiteral(": ") + value + QStringLiteral(",\n");
    };
    return QStringLiteral("FFPlace(\n") + line("latLng", latLng.toString()) + line("name", name) +
           line("address", address) + line("city", city) + line("state", state) + line("country", country) +
           line("zipCode", zipCode) + QString(6, u' ') + u')';
}

// Equal places have equal coordinates, so hashing the coordinate alone agrees with ==. Places that
// differ only in their texts collide, and == tells them apart.
size_t qHash(const FFPlace& place, size_t seed) noexcept { return qHash(place.latLng, seed); }
