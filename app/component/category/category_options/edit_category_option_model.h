#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The category option card's model: no fields of its own.
class EditCategoryOptionModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
