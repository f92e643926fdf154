/*
 * Carries a transaction under camelCase keys, such as categoryId where the parse reply has
 * category_id, so a map of one shape does not fill the renamed fields of the other. The shared
 * base does the reading and writing. Every field here has the family default, so an unset one
 * reads as empty text or zero.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// A transaction in a list: the chat page's list and the rows a CSV import reads.
struct TransactionDataStruct : BaseStruct<TransactionDataStruct, "TransactionDataStruct"> {
    Field<QString, "item"> item;
    Field<double, "amount"> amount;
    Field<QString, "type"> type;
    Field<QString, "date"> date;  // "yyyy-MM-dd"
    Field<QString, "categoryTitle"> categoryTitle;
    Field<QString, "categoryImageUrl"> categoryImageUrl;
    Field<qint64, "categoryId"> categoryId;
    Field<qint64, "id"> id;
    Field<QString, "note"> note;
    Field<QString, "imageUrl"> imageUrl;
    Field<qint64, "subcategoryId"> subcategoryId;
    Field<QString, "subcategoryTitle"> subcategoryTitle;

    static auto fieldsOf(auto& self) {
        return std::tie(self.item, self.amount, self.type, self.date, self.categoryTitle, self.categoryImageUrl,
                        self.categoryId, self.id, self.note, self.imageUrl, self.subcategoryId,
                        self.subcategoryTitle);
    }
};
