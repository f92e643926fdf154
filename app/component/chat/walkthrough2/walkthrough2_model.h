#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The chat tutorial card's model: it has nothing to keep.
class Walkthrough2Model : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
