#pragma once

#include <QLocale>
#include <QString>

#include "widget_extension/common/widget_texts.h"
#include "platform/widget_store/widget_keys.h"
#include "platform/widget_store/widget_store_snapshot.h"

// Where the widgets read from: the app group's store folder and the device's locale.
// A provider or query reads the store anew for every request (read()): the app may have
// written since, and nothing is kept open between requests.
struct WidgetSource {
    QString storeFolder;
    QLocale deviceLocale;
};

// One read of the store, with the texts in the language it names.
struct WidgetRead {
    WidgetStoreSnapshot store;
    WidgetTexts texts;

    static WidgetRead of(const WidgetSource& source) {
        WidgetStoreSnapshot store = WidgetStoreSnapshot::read(source.storeFolder);
        WidgetTexts texts(store, source.deviceLocale);
        return {std::move(store), texts};
    }
};

// Signed in only for exactly "logged_in": absent, another value or another letter case
// is signed out.
inline bool isWidgetLoggedIn(const WidgetStoreSnapshot& store) {
    return store.text(WidgetKeys::authStatus) == QStringLiteral("logged_in");
}
