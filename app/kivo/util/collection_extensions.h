#pragma once

#include <QList>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

// Small list helpers that page layouts lean on. Each gives a new list and leaves its
// argument alone.

// The present items, in order.
template <class T>
QList<T> withoutNulls(const QList<std::optional<T>>& items) {
    QList<T> present;
    present.reserve(items.size());
    for (const std::optional<T>& item : items) {
        if (item) present.append(*item);
    }
    return present;
}

// The entries whose value is present, in their order.
template <class K, class V>
QList<std::pair<K, V>> withoutNulls(const QList<std::pair<K, std::optional<V>>>& entries) {
    QList<std::pair<K, V>> present;
    for (const auto& [key, value] : entries) {
        if (value) present.append({key, *value});
    }
    return present;
}

// The items with the separator between them, where filterFn (if given) accepts the
// index of the item before it. Never ends with a separator and never loses an item.
template <class T>
QList<T> divide(const QList<T>& items, const T& separator, const std::function<bool(qsizetype)>& filterFn = {}) {
    QList<T> divided;
    divided.reserve(items.size() * 2);
    for (qsizetype i = 0; i < items.size(); ++i) {
        divided.append(items[i]);
        if (i + 1 < items.size() && (!filterFn || filterFn(i))) divided.append(separator);
    }
    return divided;
}

// (index, item) pairs of the items, in order.
template <class T>
QList<std::pair<qsizetype, T>> enumerate(const QList<T>& items) {
    QList<std::pair<qsizetype, T>> pairs;
    pairs.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i) pairs.append({i, items[i]});
    return pairs;
}

template <class T>
QList<T> addToStart(const QList<T>& items, const T& item) {
    QList<T> result = items;
    result.prepend(item);
    return result;
}

template <class T>
QList<T> addToEnd(const QList<T>& items, const T& item) {
    QList<T> result = items;
    result.append(item);
    return result;
}

// The items ordered by their keys, ascending, or descending with desc.
template <class T, class KeyFn>
QList<T> sortedList(const QList<T>& items, KeyFn key, bool desc = false) {
    QList<T> sorted = items;
    std::stable_sort(sorted.begin(), sorted.end(), [&key, desc](const T& a, const T& b) {
        return desc ? key(b) < key(a) : key(a) < key(b);
    });
    return sorted;
}
