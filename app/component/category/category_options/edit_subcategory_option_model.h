#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The subcategory option card's model: no fields of its own.
class EditSubcategoryOptionModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
