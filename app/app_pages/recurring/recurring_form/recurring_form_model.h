#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

#include "backend/schema/structs/category_data_struct.h"
#include "backend/schema/structs/subcategory_data_struct.h"
#include "backend/supabase/database/tables/category.h"
#include "kivo/model/kivo_model.h"

// What the add and edit pages of a recurring definition keep in their form: the
// chosen kind, category and subcategory, the next date, the texts of the Item,
// interval and Note fields, and the interval's unit.
class RecurringFormModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {}

    std::optional<QDateTime> nextDate;
    // The day last chosen in the picker, at local midnight.
    std::optional<QDateTime> datePicked;
    std::optional<CategoryDataStruct> selectedCategory;
    std::optional<SubcategoryDataStruct> selectedSubcategory;
    // "Expense" or "Income".
    QString transactionType = QStringLiteral("Expense");
    // The current wallet's categories of each kind.
    QList<CategoryRow> expenseCategories;
    QList<CategoryRow> incomeCategories;
    QString itemFieldText;
    QString intervalText;
    QString noteFieldText;
    // The interval's unit.
    QString dropDownValue;
};
