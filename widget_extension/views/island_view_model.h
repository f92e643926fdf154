#pragma once

#include <QVariantMap>

#include "widget_extension/common/widget_text_colors.h"
#include "widget_extension/island/island_entry.h"
#include "widget_extension/views/widget_family.h"

class WidgetTexts;

// An island entry as DovraIslandEntryView.qml draws it: "layout" is "message", "small" or
// "medium"; pictures as file addresses ("" for none), the bubble or headline and
// subtitle of the state, and the warning style of evening and fog.
QVariantMap islandViewModel(const DovraIslandEntry& entry, WidgetFamily family, const WidgetTexts& texts,
                            WidgetAppearance appearance);
