#pragma once

#include <QString>

// Versions are texts of numbers parted by "."; only the first three numbers count and
// missing ones are 0 ("1.4" is "1.4.0"). A text with any part that is not a number
// compares as neither lower nor higher, so it never blocks or prompts.
bool isVersionLower(const QString& a, const QString& b);
