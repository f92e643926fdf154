#pragma once

#include <QJsonValue>
#include <QList>
#include <QString>
#include <concepts>
#include <optional>

// The default when the value is absent or an empty text, else the value ("0" stays "0").
template <class T>
T valueOrDefault(const std::optional<T>& value, const T& fallback) {
    if (!value) return fallback;
    if constexpr (std::same_as<T, QString>) {
        if (value->isEmpty()) return fallback;
    }
    return *value;
}

// The text cut after maxChars characters with the replacement appended, when longer.
QString maybeHandleOverflow(const QString& text, int maxChars, const QString& replacement = QString());

// Converts a loosely typed JSON value from outside: a number to a real; a number with
// no fraction to an integer (3.0 gives 3); texts, booleans, objects and lists only to
// their own type. Absent or null stays absent; a value that does not fit gives none
// and a log line, never a crash.
template <class T>
std::optional<T> castToType(const QJsonValue& value);

// Whether a selected wallet id is missing from the available ones.
bool walletNotWithinAvailableList(const QList<int>& available, const QList<int>& selected);
