#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include "backend/schema/structs/amount_format_struct.h"
#include "backend/schema/structs/budget_multi_cat_input_struct.h"
#include "kivo/internationalization/ff_localizations.h"

// What the first entry did to the budget of its category: "$80 remaining from the budget
// of $100 for Food." (or the amount by which it went over), with the budget's period
// under it. The remaining amount is the budget minus everything its period has spent so
// far, this entry included.
struct FirstEntryBudgetSentence {
    // How a part of the sentence is drawn.
    enum class Look { Plain, Remaining, Exceeded, Emphasis };
    struct Part {
        QString text;
        Look look = Look::Plain;
    };
    QList<Part> parts;
    // "date_range" (weekly) or "calendar_month" (monthly) with "(start - end)"; empty
    // for any other recurrence.
    QString periodIcon;
    QString periodText;

    static FirstEntryBudgetSentence of(const BudgetMultiCatInputStruct& budget, const QString& currencySymbol,
                                       const AmountFormatStruct& format, const FFLocalizations& l = FFLocalizations::of());

    // {parts: [{text, look}], periodIcon, periodText} for the view; look is the
    // enumerator's name in lower case.
    QVariantMap toVariant() const;
};
