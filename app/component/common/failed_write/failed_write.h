#pragma once

#include <QString>
#include <exception>

#include "kivo/internationalization/ff_localizations.h"

// A write the user asked for failed: the log line, a non-fatal error report and the
// app's message in the user's language. The page keeps what was entered or selected,
// so the user can try again.
void reportFailedWrite(const QString& tag, const QString& what, const std::exception& error);

// The same, told as `lead` ("Failed to save:", "Failed to delete:"), a space and a
// short reason in the user's language (no connection, not allowed, a server problem);
// the error's own text goes to the log only.
void reportFailedWriteWithReason(const QString& tag, const QString& what, const std::exception& error,
                                 const QString& lead);
// That short reason, in the app's language unless told another.
QString failedWriteReason(const std::exception& error, const FFLocalizations& l = FFLocalizations::of());
