/*
 * Holds one transaction as optional fields that BaseStruct reads from the reply by their
 * snake_case keys. A missing or null key leaves its field unset; the getter then gives an empty,
 * zero or false default, except for the three NoDefault fields, which give none. A value of the
 * wrong JSON type throws RecordTypeError and no record is made.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"

// One transaction of the chat parse reply. Keys are the reply's JSON keys.
struct TransactionDataApiResponseStruct
    : BaseStruct<TransactionDataApiResponseStruct, "TransactionDataApiResponseStruct"> {
    Field<QString, "item"> item;
    Field<double, "amount"> amount;
    Field<QString, "type"> type;  // "Expense" or "Income"
    Field<QString, "date"> date;  // "yyyy-MM-dd"
    Field<QString, "message"> message;
    Field<QString, "category_title"> categoryTitle;
    Field<qint64, "category_id"> categoryId;
    Field<bool, "enough_detail"> enoughDetail;
    Field<qint64, "transaction_id"> transactionId;
    Field<bool, "is_recurring"> isRecurring;
    Field<bool, "is_transfer"> isTransfer;
    Field<qint64, "source_wallet_id"> sourceWalletId;
    Field<qint64, "destination_wallet_id"> destinationWalletId;
    Field<double, "amount_out"> amountOut;
    Field<double, "amount_in"> amountIn;
    Field<qint64, "subcategory_id"> subcategoryId;  // 0 or less: none
    Field<QString, "note"> note;
    // The amount as the user named it in another currency; none while unset.
    Field<double, "original_amount", NoDefault{}> originalAmount;
    Field<QString, "original_currency", NoDefault{}> originalCurrency;
    Field<double, "exchange_rate", NoDefault{}> exchangeRate;

    // The base walks this list to read, write, compare and hash, so a field left out of it is
    // ignored in all four. Its order is also the order of the written JSON.
    static auto fieldsOf(auto& self) {
        return std::tie(self.item, self.amount, self.type, self.date, self.message, self.categoryTitle,
                        self.categoryId, self.enoughDetail, self.transactionId, self.isRecurring, self.isTransfer,
                        self.sourceWalletId, self.destinationWalletId, self.amountOut, self.amountIn,
                        self.subcategoryId, self.note, self.originalAmount, self.originalCurrency,
                        self.exchangeRate);
    }
};
