#pragma once

#include <QVariantMap>

#include "widget_extension/common/widget_text_colors.h"

class WidgetTexts;

// The add widget and the control: the plus in the accent colour and the title.
QVariantMap addViewModel(const WidgetTexts& texts, WidgetAppearance appearance);
