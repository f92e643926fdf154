#pragma once

#include <QString>
#include <optional>

#include "kivo/model/kivo_model.h"

// What a category or subcategory sheet's form keeps: the title as typed and the picked
// icon's URL (none until one is picked; a subcategory sheet never picks one).
class CategoryFormModel : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        titleText.clear();
        selectedIcon.reset();
    }

    QString titleText;
    std::optional<QString> selectedIcon;
};
