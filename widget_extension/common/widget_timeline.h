#pragma once

#include <QDateTime>
#include <QList>

// When the widget host asks a provider for its next timeline.
struct ReloadPolicy {
    enum class Kind { After, Never };
    Kind kind = Kind::Never;
    QDateTime after;

    static ReloadPolicy afterDate(const QDateTime& date) { return {Kind::After, date}; }
    static ReloadPolicy never() { return {}; }
};

// A provider's answer: the entries, each shown from its date on, and the reload policy.
template <typename Entry>
struct WidgetTimeline {
    QList<Entry> entries;
    ReloadPolicy reload;
};
