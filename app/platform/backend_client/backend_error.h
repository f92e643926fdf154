#pragma once

#include <QString>
#include <exception>
#include <stdexcept>

// A request the backend refused, or one that never got an answer (status 0). Carries
// the backend's own code ("23505", "PGRST116", "invalid_credentials"), message,
// details and hint, and the HTTP status.
class BackendError : public std::runtime_error {
public:
    BackendError(int status, QString code, QString message, QString details = {}, QString hint = {});

    int status() const { return status_; }
    const QString& code() const { return code_; }
    const QString& message() const { return message_; }
    const QString& details() const { return details_; }
    const QString& hint() const { return hint_; }

    // Reads the backend's error body (REST or auth form); falls back to the status.
    static BackendError fromReply(int status, const QByteArray& body);

private:
    int status_;
    QString code_, message_, details_, hint_;
};

// Whether a later attempt may get past the failure: no answer (the server is gone or the
// link dropped), an expired session, a time-out, too many requests or a server error.
bool isTemporaryBackendFailure(const std::exception_ptr& failure);
// Whether the request got no answer at all (the server gone, the link dropped): it may
// or may not have landed. Any status, a refusal or a server error, is an answer.
bool isUnansweredBackendFailure(const std::exception_ptr& failure);
