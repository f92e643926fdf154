#pragma once

#include <QString>

#include "kivo/model/kivo_model.h"

// The subcategory picker's model: whether the inline add field shows, and its text.
class SubcategorySelectionModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        addingSubcategory = false;
        text.clear();
    }

    bool addingSubcategory = false;
    QString text;
};
