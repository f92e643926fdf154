#pragma once

#include <QDate>

#include "kivo/model/kivo_model.h"

// The month the week chooser shows, kept while the user pages.
class WeekSelectionDropdownModel : public KivoModel {
public:
    QDate monthShown;  // its 1st

    void initState(const ModelContext&) override {}
    void dispose() override {}
};
