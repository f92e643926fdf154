#pragma once

#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// A JSON object written with its fields in the order they were added (QJsonObject
// sorts them), for readers that were promised an order.
class OrderedJsonObject {
public:
    OrderedJsonObject& add(const QString& name, const QJsonValue& value) {
        fields_.append({name, value});
        return *this;
    }
    QString toJson() const;
    // "[a,b,...]" of objects' texts.
    static QString arrayOf(const QList<OrderedJsonObject>& objects);

private:
    QList<QPair<QString, QJsonValue>> fields_;
};
