#pragma once

#include <QString>
#include <variant>

// One value of the widget store: none, a text, a number or a switch.
using WidgetValue = std::variant<std::monostate, QString, double, bool>;

// A key of the widget store with the type its value is written as, so a writer cannot
// put a number where a reader expects a text.
template <typename T>
struct WidgetKey {
    const char* name;
    QString text() const { return QString::fromLatin1(name); }
};
