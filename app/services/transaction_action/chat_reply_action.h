#pragma once

#include <QJsonObject>
#include <QList>
#include <optional>
#include <qcoro/qcorotask.h>

#include "backend/schema/structs/currency_data_struct.h"
#include "backend/supabase/database/tables/subcategory.h"
#include "services/transaction_action/transaction_action_service.h"

// A chat row's columns to show at once, before a fetch reads the row back.
struct ChatShownRow {
    qint64 id = 0;
    QJsonObject columns;
};

// What an add, edit or delete reply of the chat wrote, and the rows the chat shows for
// it: a card per linked transaction, or the answer written into the exchange's row.
struct ChatActionOutcome {
    QList<TransactionAddResult> added;
    std::optional<InputRow> edited;
    QList<ChatShownRow> shownRows;
};

// Carries out the reply of the context (an add, edit or delete; anything else writes
// nothing). The wallet's subcategories and currency name the cards. Raises what the
// action service raises.
QCoro::Task<ChatActionOutcome> carryOutChatAction(TransactionActionContext ctx,
                                                  TransactionActionService::UncategorisedSheet sheet,
                                                  QList<SubcategoryRow> subcategories, CurrencyDataStruct currency);

// The card columns of the saved transactions: the first on the exchange's assistant row
// (with the reply's answer), each later one on the row the service wrote for it.
QList<ChatShownRow> savedTransactionCards(const QList<TransactionAddResult>& results, const TransactionActionContext& ctx,
                                          const QList<SubcategoryRow>& subcategories, const CurrencyDataStruct& currency);
