#pragma once

#include <QObject>

#include "kivo/model/kivo_model.h"

// The empty model of a component drawn in QML alone, which has no state object to hold
// it: the component declares it as a child object, so the model is made with the
// component and disposed with it.
class ComponentEmptyModel : public QObject, public KivoEmptyModel {
    Q_OBJECT
public:
    explicit ComponentEmptyModel(QObject* parent = nullptr) : QObject(parent) { init(ModelContext()); }
    ~ComponentEmptyModel() override { maybeDispose(); }
};
