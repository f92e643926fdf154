#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The texts of a stand-in page, in a named language so that QML bindings follow a
// change of language: the route's title (the title its feature's page will carry,
// where the catalogue already has it) and the "coming soon" line.
class RoutePlaceholderTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    // Empty for a route whose page has no title text yet.
    Q_INVOKABLE QString title(const QString& routeName, const QString& languageCode) const;
    Q_INVOKABLE QString comingSoon(const QString& languageCode) const;
};
