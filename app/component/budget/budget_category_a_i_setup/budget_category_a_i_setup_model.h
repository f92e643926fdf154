#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// A proposed budget row's model: its amount field's text and focus live in the view's field, made and released with the row.
class BudgetCategoryAISetupModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
