#pragma once

#include <QList>

#include "backend/supabase/database/tables/category.h"
#include "kivo/model/kivo_model.h"

// The category rows that the last single-wallet switch loaded.
class WalletSelectionModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        expenseCategories.clear();
        incomeCategories.clear();
    }

    QList<CategoryRow> expenseCategories;
    QList<CategoryRow> incomeCategories;
};
