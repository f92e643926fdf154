#pragma once

#include <QLocale>
#include <QTimeZone>
#include <QVariantMap>

#include "widget_extension/budget/budget_provider.h"
#include "widget_extension/common/widget_text_colors.h"
#include "widget_extension/views/widget_family.h"

class WidgetTexts;

// A budget entry as DovraBudgetEntryView.qml draws it: "layout" is "message", "small" or
// "medium"; "rows" the budgets shown (the primary alone in the small family), each with
// its caption, amount, bar and spent line; "stale" the note, empty when the primary's
// period has not ended more than a day ago.
QVariantMap budgetViewModel(const DovraBudgetEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                            WidgetAppearance appearance, const QLocale& device, const QTimeZone& zone);
