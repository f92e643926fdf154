#pragma once

#include <QString>

// Takes the link of a password-reset e-mail (the web host's "/updatePassword" with the
// session, or the backend's refusal, in its fragment) to the backend client, whose
// recovery session then raises the password-recovery event. False for any other link.
bool handlePasswordResetLink(const QString& link);
