#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

// The sheet that creates a category while the user is choosing one: checks the title
// and that the device is online, and gives the record {title, type, iconImageUrl} to
// whoever opened it. No icon picked means the bucket's "tap" icon.
class CreateCategoryDuringSelectionWidgetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString type READ type WRITE setType NOTIFY changed)
    Q_PROPERTY(QString titleError READ titleError NOTIFY changed)

public:
    using QObject::QObject;

    QString type() const { return type_; }
    void setType(const QString& type);
    QString titleError() const { return titleError_; }

    // The record to create, or an empty map when the title is empty (the field shows
    // why) or the device is offline (the offline message is shown).
    Q_INVOKABLE QVariantMap validatedRecord(const QString& title, const QString& chosenIconUrl = {});

signals:
    void changed();

private:
    QString type_;
    QString titleError_;
};
