#pragma once

#include <QList>
#include <algorithm>

// The configuration's "entities for identifiers": for each id in the order asked, the
// first entity that has it. An id without one adds nothing; an id asked twice is
// answered twice.
template <typename Entity, typename Id>
QList<Entity> entitiesForIds(const QList<Entity>& all, const QList<Id>& ids) {
    QList<Entity> found;
    for (const Id& id : ids) {
        const auto match = std::find_if(all.begin(), all.end(), [&](const Entity& e) { return e.id == id; });
        if (match != all.end()) found.append(*match);
    }
    return found;
}
