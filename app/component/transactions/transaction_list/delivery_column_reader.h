#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>

// Reads chosen columns from the rows of one delivery. A row object keeps its keys
// sorted, and the rows of one query hold the same columns, so where each column sits
// is learnt from a row and only checked in the next ones: comparing a row's keys with
// the learnt ones in order costs less than searching each column among them. A few
// layouts are kept (rows that leave out their null columns come in several); a row
// laid out otherwise is learnt anew, so any list reads right.
class DeliveryColumnReader {
public:
    // The columns, by the positions value() is asked for.
    explicit DeliveryColumnReader(QList<QLatin1StringView> columns);

    // Makes `row` the row that value() reads; it must outlive those reads.
    void setRow(const QJsonObject& row);
    // The row's value of the column at `column` in the constructor's list; undefined
    // when the row lacks it, as a lookup by name gives.
    QJsonValue value(qsizetype column) const;
    // The type of that value (Undefined when the row lacks it), and the text of a
    // String value read straight from the row: each makes one copy less than value().
    QJsonValue::Type type(qsizetype column) const;
    QString string(qsizetype column) const;

private:
    struct Layout {
        QList<QCborValue> keys;   // the row's keys, in order
        QList<qsizetype> places;  // each column's place among them, -1 when it lacks it
    };
    static bool fits(const Layout& layout, const QCborMap& keys);
    Layout learn(const QJsonObject& row, const QCborMap& keys) const;

    static constexpr qsizetype kMostLayouts = 4;
    QList<QLatin1StringView> columns_;
    QList<Layout> layouts_;
    qsizetype current_ = -1;
    QJsonObject::const_iterator first_;
};
