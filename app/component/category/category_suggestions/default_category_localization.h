#pragma once

#include <QList>
#include <QString>

#include "backend/schema/structs/category_data_struct.h"

// The default category suggestions of a new wallet as shown in a language. The stored
// suggestion lists keep their built-in English titles; callers show what these give,
// so a later change of language shows too. Only a built-in suggestion of the list's
// type (found by its id: 1 to 13 for expenses, 101 to 104 for income) takes the
// language's title; every other entry, and every other field, stays as it is.
QList<CategoryDataStruct> defaultCategoryExpenseLocalization(QList<CategoryDataStruct> suggestions,
                                                             const QString& languageCode);
QList<CategoryDataStruct> defaultCategoryIncomeLocalization(QList<CategoryDataStruct> suggestions,
                                                            const QString& languageCode);
