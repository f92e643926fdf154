#pragma once

#include <QString>
#include <exception>

// A write the user asked for failed: the log line, a non-fatal error report and the
// app's message in the user's language. The page keeps what was entered or selected,
// so the user can try again.
void reportFailedWrite(const QString& tag, const QString& what, const std::exception& error);
