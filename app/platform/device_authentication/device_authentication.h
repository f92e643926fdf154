#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <qcoro/qcorotask.h>
#include <stdexcept>

// What the password prompt is asked to show: why the check is made, PAM's own texts of
// the last try, and whether a try was refused before.
struct PasswordRequest {
    QString reason;
    QStringList messages;
    bool retry = false;
};

// Shows the prompt and gives what the user typed, or none when they cancelled. The app
// installs its own dialog; without one nothing can be asked.
using PasswordPrompt = std::function<QCoro::Task<std::optional<QString>>(PasswordRequest)>;

// The device's own check of who holds it. On this desktop that is the user's login
// password, checked through PAM (the service "dovra" unless DOVRA_PAM_SERVICE names
// another; the packaged service file includes the system's common auth): the app's
// prompt asks for it, PAM runs off the UI thread, and the password is wiped after each
// try and never kept or logged. A refused password asks again with PAM's texts until
// the user cancels.
// authenticate gives true only when the user passed the check; a cancel gives false. A
// fault of the facility itself (no prompt, PAM cannot start) is thrown as
// DeviceAuthenticationError. Tests install a double that answers as they need.
class DeviceAuthentication {
public:
    virtual ~DeviceAuthentication() = default;

    static DeviceAuthentication& instance();
    // nullptr: the platform's own layer again.
    static void install(std::unique_ptr<DeviceAuthentication> authentication);
    static void setPasswordPrompt(PasswordPrompt prompt);
    static QByteArray pamService();

    // False when no prompt is installed or PAM cannot start for this user.
    virtual QCoro::Task<bool> isSupported();
    virtual QCoro::Task<bool> authenticate(QString reason);
};

// The facility failed (not a refusal by the user).
class DeviceAuthenticationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
