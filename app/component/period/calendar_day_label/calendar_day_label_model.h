#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// A weekday heading's model: nothing to set up or dispose.
class CalendarDayLabelModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
