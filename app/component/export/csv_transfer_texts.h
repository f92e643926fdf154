#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The CSV sheets' texts written in code, for QML, in a named language so that bindings
// follow a change of language.
class CsvTransferTexts : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QString exportSubtitle(const QString& languageCode) const;
    Q_INVOKABLE QString walletToExport(const QString& languageCode) const;
    Q_INVOKABLE QString period(const QString& languageCode) const;
};
