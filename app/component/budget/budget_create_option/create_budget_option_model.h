#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The budget creation choice's model: no fields of its own; made when the dialog opens.
class CreateBudgetOptionModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
