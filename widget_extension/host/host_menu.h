#pragma once

#include <QList>
#include <QString>
#include <QVariantList>
#include <optional>

#include "widget_extension/host/widget_instances.h"

struct WidgetSource;

// One row of a hosted widget's menu: a section heading, or an action.
struct HostMenuEntry {
    enum class Action { None, Add, Remove, Choose };
    Action action = Action::None;  // None: a heading
    QString text;
    QString subtitle;
    bool checked = false;
    // Add: the new widget's kind and family; Choose: the chosen id.
    QString kind;
    QString family;
    std::optional<QString> chosenId;
};

// The configuration's choices from a fresh read of the store (the budget choices in
// their sections, or the wallets; the current choice checked, Automatic or Follow App
// when none), Remove, then Add widget with one row per kind and family.
QList<HostMenuEntry> hostMenuEntries(const WidgetInstance& instance, const WidgetSource& source);
// The rows as the menu's view takes them.
QVariantList hostMenuModel(const QList<HostMenuEntry>& entries);
