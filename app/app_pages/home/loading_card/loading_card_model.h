#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The loading card's model: nothing of its own; the view keeps its page-load animation.
class LoadingCardModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
