#pragma once

#include <QDate>

#include "component/transactions/transaction_list/transaction_lookups.h"
#include "kivo/model/kivo_model.h"

// The calendar's model: the chosen day (only its date counts) and the user's records
// that its entries open (wallets, goals, debts, challenges), each unset until loaded.
class CalendarComponentModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override { lookups = TransactionLookups(); }

    QDate selectedDay;
    TransactionLookups lookups;
};
