#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"

// The short reasons told after "Failed to save:" or "Failed to delete:", in the ten
// languages; the backend's own text goes to the log only.
class FailedWriteStrings {
public:
    // No answer: the server could not be reached.
    static QString noConnection(const FFLocalizations& l = FFLocalizations::of());
    // The backend refused the change (not the user's to make).
    static QString notAllowed(const FFLocalizations& l = FFLocalizations::of());
    // The server failed.
    static QString serverProblem(const FFLocalizations& l = FFLocalizations::of());
    static QString unknown(const FFLocalizations& l = FFLocalizations::of());
};
