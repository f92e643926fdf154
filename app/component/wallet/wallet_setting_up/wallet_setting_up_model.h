#pragma once

#include <QtQml/qqmlregistration.h>

#include "kivo/model/component_model.h"

// The wallet set-up card's model: nothing of its own; the view keeps its text animation.
class WalletSettingUpModel : public ComponentEmptyModel {
    Q_OBJECT
    QML_ELEMENT
public:
    using ComponentEmptyModel::ComponentEmptyModel;
};
