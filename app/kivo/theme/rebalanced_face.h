#pragma once

#include <QString>

// Registers an installed TrueType or OpenType face once more, as an application font
// under a family of our own, with its vertical metrics replaced: `ascent` and
// `descent` in ems, no line gap. Glyphs and shaping stay the face's own. Used where a
// face's metrics leave its text off the middle of the line that fields and chips
// centre. False when the file is missing or not a usable font file.
bool registerRebalancedFace(const QString& filePath, const QString& family, double ascent, double descent);
