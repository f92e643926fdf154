#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One check of a user's login password through PAM, run synchronously (callers run it
// off the UI thread: modules may wait, and some delay a refusal on purpose). PAM's own
// texts (error and information messages) come back for the prompt to show. The password
// buffer is overwritten with zeros before the call returns, whatever the outcome.
struct PamCheckOutcome {
    bool started = false;  // PAM could be set up for the service at all
    bool passed = false;
    QStringList messages;
};

PamCheckOutcome checkLoginPassword(const QByteArray& service, const QByteArray& user, QByteArray& password);

// Whether PAM can be set up for the service and user (no password asked).
bool pamCanStart(const QByteArray& service, const QByteArray& user);

// The name of the user running the process, as PAM knows them; empty when unknown.
QByteArray loginUserName();

// Overwrites the buffer with zeros in a way the compiler keeps.
void wipeSecret(QByteArray& secret);
void wipeSecret(QString& secret);
