#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The icon picker's model: no fields of its own.
class IconSelectionModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
