#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "platform/widget_store/widget_value.h"

// Every value of the widget store as one read saw them, for the widget program, which
// only reads. The file is opened read-only (never created, never written) and closed
// again at once, so a reader holds nothing open between reads. A store that cannot be
// opened or read is an empty snapshot: a widget shows its signed-out or empty state
// instead of an error.
class WidgetStoreSnapshot {
public:
    WidgetStoreSnapshot() = default;
    static WidgetStoreSnapshot read(const QString& folder);

    bool opened() const { return opened_; }
    const QString& folder() const { return folder_; }
    QString pictureFolder() const;

    WidgetValue value(const QString& key) const;
    // A text, or the text form of a stored number or switch; none when absent.
    std::optional<QString> text(const QString& key) const;
    // A number, or a text that is one; none otherwise.
    std::optional<double> number(const QString& key) const;
    // A switch, or a number (non-zero is true); none otherwise.
    std::optional<bool> boolean(const QString& key) const;

    template <typename T>
    std::optional<QString> text(WidgetKey<T> key) const { return text(key.text()); }
    template <typename T>
    std::optional<double> number(WidgetKey<T> key) const { return number(key.text()); }
    template <typename T>
    std::optional<bool> boolean(WidgetKey<T> key) const { return boolean(key.text()); }

private:
    bool opened_ = false;
    QString folder_;
    QHash<QString, WidgetValue> values_;
};
