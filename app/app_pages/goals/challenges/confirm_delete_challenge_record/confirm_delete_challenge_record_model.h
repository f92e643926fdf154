#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The challenge record delete dialog's model: no fields of its own.
class ConfirmDeleteChallengeRecordModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
