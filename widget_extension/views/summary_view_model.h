#pragma once

#include <QLocale>
#include <QTimeZone>
#include <QVariantMap>

#include "widget_extension/common/widget_text_colors.h"
#include "widget_extension/summary/summary_entry.h"
#include "widget_extension/views/widget_family.h"

class WidgetTexts;

// A summary entry as DovraWidgetEntryView.qml draws it: "layout" is "signedOut", "small" or
// "medium"; amounts written by formatSummaryAmount, the update time in the device's
// short style ("--:--" without one).
QVariantMap summaryViewModel(const DovraSummaryEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                             WidgetAppearance appearance, const QLocale& device, const QTimeZone& zone);
