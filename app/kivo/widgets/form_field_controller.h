#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QVariant>

// Holds a form field's value and tells its listeners whenever it changes, whoever
// changed it. The page's model owns it; controls only listen and write.
class FormFieldController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit FormFieldController(QVariant initial = {}, QObject* parent = nullptr)
        : QObject(parent), value_(std::move(initial)) {}
    QVariant value() const { return value_; }
    void setValue(const QVariant& value) {
        if (value == value_) return;
        value_ = value;
        emit valueChanged();
    }

signals:
    void valueChanged();

private:
    QVariant value_;
};
