#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// One icon the picker offers.
struct CategoryIconEntry {
    int id = 0;
    QString group;      // "home", "food", ...
    QString url;        // public URL of the icon object in "category-icon-current"
    QString assetPath;  // its built-in asset
};

// The picker's fixed catalogue: 103 icons of the current set in nine groups.
class CategoryIconCatalogue : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // In catalogue order (by id).
    static QList<CategoryIconEntry> entries();
    // The groups in the picker's order: {key, headingKey, icons: [{id, url}]}.
    Q_INVOKABLE static QVariantList groups();
};
