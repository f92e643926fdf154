#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// Where a category icon is drawn from, for the icon components: the built-in asset of
// its URL, else the URL itself through the shared image cache. Only URLs under the
// configured storage prefix are fetched; any other URL (and an empty one) shows the
// default icon, without a request.
class CategoryIconSource : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // The URL to show: the given one, or the default icon's when it is empty or is
    // not one of the configured backend's storage objects.
    Q_INVOKABLE static QString effectiveUrl(const QString& iconImageUrl);
    // "qrc:/assets/category_icons/..." for a built-in icon, else empty.
    Q_INVOKABLE static QString assetSource(const QString& iconImageUrl);
    static bool isUnderStoragePrefix(const QString& url);
};
