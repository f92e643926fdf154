/*
 * Groups the transactions of one reply with the texts that go with them. BaseStruct::fromMap
 * builds the nested records through their own fromMap, so a field of the wrong type in one
 * transaction throws and fails the whole reply.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <tuple>

#include "backend/schema/util/base_struct.h"
#include "backend/schema/structs/transaction_data_api_response_struct.h"
// The chat parse reply: the intent, the assistant's answer and the transactions found.
struct TransactionDataMultipleApiResponseStruct
    : BaseStruct<TransactionDataMultipleApiResponseStruct, "TransactionDataMultipleApiResponseStruct"> {
    // Elements that are not objects are skipped; a value that is no array leaves the list unset,
    // which reads as empty.
    Field<QList<TransactionDataApiResponseStruct>, "transactions"> transactions;
    Field<QString, "message"> message;
    Field<QString, "intent"> intent;
    Field<qint64, "edit_transaction_id"> editTransactionId;
    Field<QString, "resource_type"> resourceType;
    Field<QString, "move_fund_type"> moveFundType;

    static auto fieldsOf(auto& self) {
        return std::tie(self.transactions, self.message, self.intent, self.editTransactionId, self.resourceType,
                        self.moveFundType);
    }
};
