#pragma once

#include <QString>

// One log line: "<tag> <message>", e.g. logLine("[startup]", "theme loaded").
// Every line goes through redactSecrets first.
void logLine(const QString& tag, const QString& message);

// Masks what must never reach a log: bearer tokens, JWTs, and values of
// password/token/key/secret fields in query strings or JSON.
QString redactSecrets(const QString& text);

// Routes every Qt message of the process through redactSecrets.
void installLogRedaction();
