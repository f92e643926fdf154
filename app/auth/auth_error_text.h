#pragma once

#include <QString>

#include "kivo/internationalization/ff_localizations.h"
#include "platform/backend_client/backend_error.h"

// What a user is shown for a refused auth request: "Error: " and the localised
// message of a known backend code. Any other refusal shows a localised general
// message; its raw text goes to the log only.
QString authErrorText(const BackendError& error, const FFLocalizations& l = FFLocalizations::of());
