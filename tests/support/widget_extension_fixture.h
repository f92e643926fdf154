#pragma once

#include <QDateTime>
#include <QTemporaryDir>
#include <QTimeZone>
#include <gtest/gtest.h>

#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store.h"
#include "widget_extension/common/widget_read.h"

// A widget store of the test's own, written by the app's real writer and closed again
// before the widget code reads it, as the two processes meet.
class WidgetStoreFolder {
public:
    QString folder() const { return dir_.path() + QStringLiteral("/group.widgets.test"); }
    WidgetSource source(const QLocale& device = QLocale(QLocale::English, QLocale::UnitedStates)) const {
        return {folder(), device};
    }
    WidgetRead read(const QLocale& device = QLocale(QLocale::English, QLocale::UnitedStates)) const {
        return WidgetRead::of(source(device));
    }
    void write(const WidgetStore::Batch& batch) const {
        WidgetStore store(folder());
        store.save(batch);
    }
    template <typename T>
    void write(WidgetKey<T> key, T value) const {
        write(WidgetStore::Batch().set(key, std::move(value)));
    }
    void signIn() const { write(WidgetKeys::authStatus, QStringLiteral("logged_in")); }

private:
    QTemporaryDir dir_;
};

inline const QTimeZone& berlin() {
    static const QTimeZone zone("Europe/Berlin");
    return zone;
}
// Its clocks skip midnight in spring (2024-03-10 00:00 -> 01:00) and show it twice in
// autumn (2024-11-03 00:00-00:59).
inline const QTimeZone& havana() {
    static const QTimeZone zone("America/Havana");
    return zone;
}
inline QDateTime at(const char* iso) { return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate); }
