#pragma once

#include <QCborMap>
#include <QCborValue>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>

// Reads chosen columns from the rows of one delivery. A row object keeps its keys
// sorted, and the rows of one query hold the same columns, so where each column sits
// is learnt from the first row and only checked in the next ones: comparing a row's
// keys with the learnt ones in order costs less than searching each column among
// them. A row with other columns is learnt anew, so any list reads right.
class DeliveryColumnReader {
public:
    // The columns, by the positions value() is asked for.
    explicit DeliveryColumnReader(QList<QLatin1StringView> columns);

    // Makes `row` the row that value() reads.
    void setRow(const QJsonObject& row);
    // The row's value of the column at `column` in the constructor's list; undefined
    // when the row lacks it, as a lookup by name gives.
    QJsonValue value(qsizetype column) const;

private:
    bool hasLearntLayout(const QCborMap& keys) const;
    void learnLayout(const QJsonObject& row);

    QList<QLatin1StringView> columns_;
    QList<QCborValue> layoutKeys_;   // the learnt row's keys, in order
    QList<qsizetype> places_;        // each column's place in that row, -1 when it lacks it
    QJsonObject::const_iterator first_;
    bool learnt_ = false;
};
