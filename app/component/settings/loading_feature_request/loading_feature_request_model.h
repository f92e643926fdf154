#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The feature request placeholder's model: nothing of its own beyond the common flags.
class LoadingFeatureRequestModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
