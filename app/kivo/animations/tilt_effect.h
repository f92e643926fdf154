#pragma once

#include "kivo/animations/animation_effect.h"

// The kit's own 3-D tilt: its begin and end points are the rotations about the
// horizontal and the vertical axis, in radians, about the element's centre.
class TiltEffect : public AnimationEffect {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit TiltEffect(QObject* parent = nullptr) : AnimationEffect(parent) { kind = Kind::Tilt; }
};
