#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QStringList>
#include <QVariantList>

// The drop-down's view of its options: a label for each (the label at the same
// position, or the option's own text form past the end of the labels) and where the
// current value sits among them (-1 when it is not one of them: the hint shows).
class DropDownChoices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE static QStringList labels(const QVariantList& options, const QStringList& optionLabels);
    Q_INVOKABLE static int indexOf(const QVariantList& options, const QVariant& value);
};
