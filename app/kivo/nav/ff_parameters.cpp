/*
 * Looks a parameter up in the extra map first and in the location's query second.
 */
#include "kivo/nav/ff_parameters.h"

#include "kivo/nav/transition_info.h"

QVariantMap FFParameters::allParams() const {
    QVariantMap all;
    for (const auto& [name, value] : location_.query) all.insert(name, value);
    // Inserting replaces an existing key, so this loop has to run after the query's.
    for (auto it = extra_.cbegin(); it != extra_.cend(); ++it) all.insert(it.key(), it.value());
    return all;
}

bool FFParameters::isEmpty() const {
    const qsizetype count = allParams().size();
    return count == 0 || (count == 1 && extra_.contains(kTransitionInfoKey));
}

std::optional<QVariant> FFParameters::value(const QString& name) const {
    if (extra_.contains(name)) return extra_.value(name);
    if (auto text = location_.queryValue(name)) return QVariant(*text);
    return std::nullopt;
}

std::optional<QString> FFParameters::text(const QString& name) const {
    // A ready object is no text, so it hides a query text of the same name.
    if (extra_.contains(name)) return std::nullopt;
    return location_.queryValue(name);
}
