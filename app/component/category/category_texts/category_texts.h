#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The category texts written in code, for QML, in a named language so that bindings
// follow a change of language.
class CategoryTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString copyFromWallet(const QString& languageCode) const;
    Q_INVOKABLE QString editSubcategory(const QString& languageCode) const;
    Q_INVOKABLE QString deleteSubcategory(const QString& languageCode) const;
    Q_INVOKABLE QString chooseIcon(const QString& languageCode) const;
    Q_INVOKABLE QString categoryTitle(const QString& languageCode) const;
    Q_INVOKABLE QString subcategoryTitle(const QString& languageCode) const;
};
