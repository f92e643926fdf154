#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The empty chat's model: nothing of its own; the view keeps its two entrance animations.
class EmptyTransactionChatModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
