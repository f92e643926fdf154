#pragma once

#include <QList>
#include <QObject>
#include <QVariantMap>
#include <functional>

#include "backend/schema/structs/category_data_struct.h"

// What the wallet-creation pages show of a suggestion, and what "Add new" does.

// A chip: {index, title, iconUrl, selected}, with the title and icon as shown.
QVariantMap suggestionChip(qsizetype index, const CategoryDataStruct& shown, bool selected);

// Gives "Add new"'s sheet (a CreateCategoryDuringSelectionWidgetState) the callback that
// appends its category to the stored suggestions of its type, then runs `added` with it
// while `receiver` lives (a page that chooses it does so there).
void addCreatedCategoriesToSuggestions(QObject* createSheetState, QObject* receiver,
                                       std::function<void(const CategoryDataStruct&)> added);
