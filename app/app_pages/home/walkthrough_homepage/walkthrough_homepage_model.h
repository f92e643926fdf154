#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The home tutorial card's model: it has nothing to keep.
class WalkthroughHomepageModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
