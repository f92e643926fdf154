#pragma once

#include <QString>
#include <QStringList>

// Splits a text into user-perceived characters by the Unicode segmentation rules: an
// emoji with its modifiers or joiners, a flag, or a letter with its combining marks is
// one cluster. Joining the clusters gives the text back unchanged.
QStringList graphemeClusters(const QString& text);
