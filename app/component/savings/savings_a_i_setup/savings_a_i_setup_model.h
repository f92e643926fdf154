#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// A proposed savings row's model: its amount field's text and focus live in the view's field, made and released with the row.
class SavingsAISetupModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
