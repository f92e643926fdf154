#pragma once

#include <QList>
#include <QString>

#include "backend/supabase/database/tables/categorisation_rule.h"
#include "kivo/model/kivo_model.h"

// The rules sheet's model: the add field's text and the rule list as last loaded.
class CategorisationRuleModel final : public KivoModel {
public:
    void initState(const ModelContext&) override {}
    void dispose() override {
        addText.clear();
        rules.clear();
    }

    QString addText;
    QList<CategorisationRuleRow> rules;
};
