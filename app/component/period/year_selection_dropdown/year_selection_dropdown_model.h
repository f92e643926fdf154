#pragma once

#include "kivo/model/kivo_model.h"

// The page of twelve years the year chooser shows, kept while the user pages.
class YearSelectionDropdownModel : public KivoModel {
public:
    int firstYear = 0;

    // Pages are aligned on multiples of 12 (2016 to 2027, 2028 to 2039), so a year
    // always opens on the same page.
    static int pageStart(int year) { return year - ((year % 12) + 12) % 12; }

    void initState(const ModelContext&) override {}
    void dispose() override {}
};
