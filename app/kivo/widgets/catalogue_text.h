#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A catalogue text in a named language, for QML bindings: passing the language in
// (CatalogueText.get("4wwsu06h", LocalizationsScope.languageCode)) makes the binding
// follow a change of language, which a bare lookup by key does not.
class CatalogueText : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString get(const QString& key, const QString& languageCode) const;
};
