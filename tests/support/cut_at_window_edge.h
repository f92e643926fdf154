#pragma once

#include <QQuickItem>
#include <QStringList>

// What a user sees cut at the right edge of the window: every shown item below `root`
// that starts inside the window and reaches past `windowWidth`, or past the right edge
// of a clipping list that scrolls up and down (its rows must fit its width), and every
// text drawn past that edge although its box ends before it. Left out, because nothing
// of them is cut there: hidden and transparent items, what another clipping parent
// hides (the rows of a list off its screen, a fill beyond a card's rounded edge), the
// content of horizontal scrollers (a row of chips that scrolls sideways on purpose) and
// items wholly beyond the edge (a sheet waiting to slide in). Each entry names the item by its object
// name (else its type), what it shows, and how far past the edge it reaches.
QStringList itemsCutAtWindowEdge(QQuickItem* root, qreal windowWidth);
