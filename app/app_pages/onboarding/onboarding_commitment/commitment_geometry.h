#pragma once

#include <QList>
#include <QPainterPath>
#include <QSizeF>

// The commitment page's drawings and celebration moves, as pure functions of what they
// show: the water at a fill level and wave phase, the rings at a celebration value.

// How strong the waves are at a fill level: flat when empty, full from 0.08, flat again
// towards full above 0.95.
double waveStrength(double fillLevel);

// One frame of the water in a box: the back wave (drawn at 45 % opacity), the front
// wave over it and the front wave's crest line, stroked in white at `crestOpacity`.
// Each wave is sampled every 2 pixels across the box. Empty paths at level 0 or below.
struct WaterFrame {
    QPainterPath backWave;
    QPainterPath frontWave;
    QPainterPath crest;
    double crestOpacity = 0;
};
WaterFrame waterFrame(QSizeF box, double fillLevel, double wavePhase);

// A ring of the celebration: its radius, its alpha (0..255) and its line width.
struct RippleRing {
    double radius = 0;
    int alpha = 0;
    double strokeWidth = 0;
};
// The rings visible at a celebration value (0..1) on a square canvas: up to three,
// each starting 0.18 later, growing from the circle's edge (radius 100) to the canvas's
// edge less 4 and fading out.
QList<RippleRing> rippleRings(QSizeF canvas, double progress);

// The celebration's moves at its value v (0..1): the robot pops to 1.3 times and back,
// jumps 12 up and back, and the circle pulses by 8 %. All are at rest at v = 0.
double robotCelebrationScale(double v);
double robotCelebrationOffsetY(double v);
double circleCelebrationScale(double v);

// The page's two curves: ease-in-out for the fill, ease-out for the rewind.
double commitmentEaseInOut(double t);
double commitmentEaseOut(double t);
